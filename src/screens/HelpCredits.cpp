// SPDX-License-Identifier: GPL-3.0-or-later
// The help screen (four pages and a closing page, turned by two buttons) and the credits.
// Both are drawn over the menu picture; the menu's buttons stay live on them.

#include <algorithm>
#include <string>

#include "platform/text/Translate.h"
#include "screens/Form.h"
#include "screens/ScreenTable.h"
#include "screens/Screens.h"
#include "shell/SheetMap.h"
#include "shell/Zone.h"

namespace tw::screens {

namespace {

using platform::FontStyle;
namespace color = platform::color;

// One line of text on the screen, at its starting point. The breaks are made by hand: a heading
// starts at x 50, a paragraph's first line at 90 and its following lines at 42, with 20 pixels
// from line to line. N_ only marks the text for translation; the lookup is made by _ when the line
// is drawn, so the table can stay constexpr.
struct HelpLine {
  int x, y;
  const char* text;
};

// Each line is drawn as stored, with its double and trailing spaces.
constexpr HelpLine kPage0[] = {
    {50, 70, N_("I/ Présentation et but du Jeu")},
    {90, 100,
     N_("Le  jeu que nous avons réalisé est  un  shoot'em up, mais celui ci n'est  pas tout a fait "
        "comme les ")},
    {42, 120,
     N_("autres. En fait, vous prendrez place à bord d'un sous-marin qui vous emmènera dans un "
        "combat palpitant ")},
    {42, 140, N_("contre des ennemis de toutes sortes ( pieuvres, tortues géantes etc..). ")},
    {90, 160,
     N_("Une fois aux  commandes de votre  sous-marin, il ne  vous restera plus  qu'à  "
        "détruire tout ce qui")},
    {42, 180,
     N_("bouge, et  oui ça reste un shoot'em up quand même...   Vous devrez pilotez avec une "
        "grande précision ")},
    {42, 200,
     N_("votre vaisseau, en se concentrant à la dur tache de remplir votre mission qui sera "
        "d'obtenir un des meilleurs ")},
    {42, 220,
     N_("score parmi les autres équipage en course et de veillez sur vos hommes. Mais "
        "attention, les forces hostiles ")},
    {42, 240,
     N_("du monde aquatique seront là pour barrer votre route vers la gloire, vous devrez rester "
        "souder, ne faire plus ")},
    {42, 260, N_("q'un avec votre équipage, c'est la votre seule chance de survivre… ")},
};

// The quoted 'W' and 'X' are the default keys, and HelpFrame passes these lines through
// TellBoundKeys before drawing them. The step from y 140 to 180 leaves one line empty between the
// paragraphs.
constexpr HelpLine kPage1[] = {
    {50, 70, N_("II/Les touches utiles pour jouer")},
    {90, 100,
     N_("Pour déplacer votre sous-marin il faudra utiliser les flèches directionnelles, celui ci "
        "peut aller partout")},
    {42, 120,
     N_("(avancer, reculer etc..). Ensuite, il faut utiliser la touche 'W' afin de pouvoir "
        "utiliser votre arme principale,")},
    {42, 140,
     N_(" en revanche, il faudra appuyer sur la touche 'X' pour lancer une bombe qui tombera à la "
        "verticale.")},
    {90, 180,
     N_("Pour ce qui est de l'utilisation des armes speciales, prennez la souris, et dans le "
        "magasin, elle vous sera")},
    {42, 200, N_("tout aussi utile...")},
};

constexpr HelpLine kPage2[] = {
    {50, 70, N_("III/Les armes et les bonus ")},
    {90, 100,
     N_("Il n'y a pas qu'une arme, mais au niveau 1 vous aurez a disposition que le tir "
        "simple. Pour pouvoir changer")},
    {42, 120,
     N_("d'arme, il faut gagner de l'argent en récoltant des bonus et dès que le magasin s'ouvre à "
        "vous, remplissez")},
    {42, 140,
     N_("votre sous marin d'armes, de vivres, de fuel, pour affronter les ennemis suivants, de "
        "plus en plus énervés ")},
    {42, 160,
     N_("par vos victoires sur le monde hostile. Faite marcher les cerveaux de votre équipage, "
        "jouez tactique, défensif")},
    {42, 180, N_("ou encore offensif pour continuer sur votre lancée.")},
};

constexpr HelpLine kPage3[] = {
    {50, 70, N_("IV/Quelques explications supplémentaires")},
    {90, 100,
     N_("Votre sous-marin est crédité d'une barre de vie, une barre d'air et une barre de fuel. Il "
        "faudra faire ")},
    {42, 120,
     N_("très  attention  à bien  vérifier ces barres. Pour  que la  barre d'air  remonte  il  "
        "vous faudra  remonter à  la ")},
    {42, 140,
     N_("surface, c'est à dire remonter tout en haut de l'écran. En ce qui concerne le fuel, une "
        "réserve pleine permet ")},
    {42, 160,
     N_("de tenir  une bonne minute  dans les fond marin, sans quoi,  votre vaisseau  avancera à "
        "vitesse réduite, une ")},
    {42, 180,
     N_("barre de  vie vous offre  aussi la possibilité  de survivre, prenez en  soin, elle vous  "
        "sera utile… C'est en ")},
    {42, 200,
     N_("ramassant  des bonus ( ou en achetant du fuel en magasin ) que vous pourrez  faire "
        "remonter vos barres. Et ")},
    {42, 220, N_("découvrez encore pleins de pièges, de surprise dans TIDEWOLF.")},
};

// The pages differ in length (10, 6, 6 and 8 lines), so each is kept as a pointer with its count.
// The pointer owns nothing; it refers to the constant tables above.
struct HelpPageLines {
  const HelpLine* lines;
  size_t count;
};
// Indexed by HelpPage, so the order here is the order of reading. A page added here also needs
// kLastTextPage raised, or the closing page would be shown in its place.
constexpr HelpPageLines kPages[] = {{kPage0, std::size(kPage0)},
                                    {kPage1, std::size(kPage1)},
                                    {kPage2, std::size(kPage2)},
                                    {kPage3, std::size(kPage3)}};
constexpr int kLastTextPage = 3;  // any page after it shows the closing page

// Page buttons; live whether or not their pictures are drawn.
constexpr shell::Zone kPreviousZone{598, 684, 258, 303};
// It starts at 687, past the 684 where the previous-page zone ends, so one click can never turn
// the page both ways.
constexpr shell::Zone kNextZone{687, 773, 258, 303};

// The two texts share one y because they are the two columns of a single row: the role starts at x
// 60, the contributors at 390.
struct CreditsRow {
  int y;
  const char* role;
  const char* contributors;
};

constexpr CreditsRow kCreditsRows[] = {
    {62, N_("Conception du moteur 2D ..........:"), N_("l'équipe Tidewolf, avec SDL2 et SDL2_ttf")},
    {102, N_("Implémentation des sons ............:"), N_("l'équipe Tidewolf, avec libmpg123")},
    {142, N_("Graphismes ...................................:"),
     N_("l'équipe Tidewolf, avec Cairo, FreeType, fontconfig")},
    {182, N_("Intelligence artificielle ..............:"), N_("l'équipe Tidewolf")},
    // The page fetches its files through Emscripten; the desktop game has no network.
    {222, N_("Réseau ............................................:"),
     N_("l'équipe Tidewolf, avec Emscripten")},
};
constexpr int kSeparatorYs[] = {75, 115, 155, 195};
// The separators run under the whole of each row, roles and contributors, in every language.
constexpr int kRowsLeft = 55, kRowsRight = 780;

// A separator of '_' at least `width` pixels wide in the pen's font, centred on the rows.
void DrawSeparator(shell::TextPen& canvas, int y, int width) {
  const int underscore = std::max(1, canvas.TextWidth("_"));
  const std::string line(static_cast<size_t>((width + underscore - 1) / underscore), '_');
  shell::TextCentred(canvas, (kRowsLeft + kRowsRight) / 2, y, line);
}
constexpr const char* kClosingLine = N_("Tidewolf, un jeu de l'équipe Tidewolf");

// Comes first in both screens, because the picture would cover whatever had been drawn before it.
void DrawHelpBackdrop(Form& f) {
  f.Cx.SetPointer(platform::Pointer::Arrow);
  DrawMenuBackdrop(f);
}

}  // namespace

void HelpFrame(Form& f) {
  auto& g = f.G;
  DrawHelpBackdrop(f);
  // Page 0 has no page before it and shows only the next button. Page 3 still shows both, as its
  // next button leads to the closing page, which shows neither.
  if (g.HelpPage <= kLastTextPage) {
    if (g.HelpPage > 0) f.Cx.BlitKey(shell::sheet::kPreviousPage, 595, 257);
    f.Cx.BlitKey(shell::sheet::kNextPage, 677, 257);
  }
  // A click on the previous-page button of page 0 leaves -1 for a moment.
  if (g.HelpPage < 0) g.HelpPage = 0;

  auto canvas = f.Cx.TextCanvas();
  canvas.SetFont("Times", 30, FontStyle::Bold, color::White);
  shell::TextCentred(canvas, 400, 5, _("Aide"));
  // Returning here also keeps the table lookup in range: from this point on HelpPage lies between
  // 0 and 3.
  if (g.HelpPage > kLastTextPage) {
    canvas.SetFont("Times", 21, FontStyle::Bold, color::Lime);
    shell::TextCentred(canvas, 400, 190, _("Marinnier en plongée ..."));
    return;
  }
  canvas.SetFont("Times", 11, FontStyle::Bold, color::Lime);
  const HelpPageLines& page = kPages[g.HelpPage];
  for (size_t i = 0; i < page.count; ++i) {
    // The help names the default keys; the player reads the keys bound now.
    canvas.TextOut(page.lines[i].x, page.lines[i].y, f.Cx.TellBoundKeys(_(page.lines[i].text)));
  }
}

// Works on the mouse position already stored in the game state and only changes the number; the
// next HelpFrame shows the result. Neither end is checked here, because HelpFrame brings a
// negative page back to 0 and shows the closing page for any number above 3.
void HelpPageClick(Form& f) {
  auto& g = f.G;
  if (kPreviousZone.Holds(g.MouseX, g.MouseY)) --g.HelpPage;
  if (kNextZone.Holds(g.MouseX, g.MouseY)) ++g.HelpPage;
}

std::vector<FocusTarget> HelpFocus(Form& f) {
  std::vector<FocusTarget> targets;
  // Only the page buttons drawn: "next" first, then reading order.
  if (f.G.HelpPage <= kLastTextPage) {
    targets.push_back(AtCentre("nextPage", kNextZone));
    if (f.G.HelpPage > 0) targets.push_back(AtCentre("previousPage", kPreviousZone));
  }
  for (const FocusTarget& target : MenuButtonTargets(f)) targets.push_back(target);
  return targets;
}

void CreditsFrame(Form& f) {
  DrawHelpBackdrop(f);
  auto canvas = f.Cx.TextCanvas();
  canvas.SetFont("Times", 30, FontStyle::Bold, color::White);
  canvas.TextOut(293, 7, _("Crédits"));
  canvas.SetFont("Times", 13, FontStyle::Bold, color::Lime);
  for (const CreditsRow& row : kCreditsRows) {
    canvas.TextOut(60, row.y, _(row.role));
    canvas.TextOut(390, row.y, _(row.contributors));
  }
  constexpr int kWidth = kRowsRight - kRowsLeft;
  for (int y : kSeparatorYs) DrawSeparator(canvas, y, kWidth);
  canvas.SetFont("Times", 13, FontStyle::Bold, color::Green);
  // The closing double line, its lower stroke a little longer.
  DrawSeparator(canvas, 240, kWidth);
  DrawSeparator(canvas, 245, kWidth + 16);
  shell::TextCentred(canvas, 400, 270, _(kClosingLine));
}

}  // namespace tw::screens
