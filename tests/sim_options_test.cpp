// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's command line: bad options, seeds and scripts end at once with one line on
// stderr and exit status 2, never with an abort or a wait.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>
#include <vector>

#include "TestGame.h"
#include "run_program.h"
#include "screens_probe.h"

namespace tw::test {
namespace {

// The macro is a string literal, so it joins the program's name at compile time. Outcome carries
// the exit status and the texts from stdout and stderr.
Outcome RunSim(const std::vector<std::string>& args) {
  return RunProgram(TW_BUILD_DIR "/tidewolf-sim", args);
}

// The script ok.sim is valid, so a case that uses it can fail only because of its options.
TEST(SimOptions, BadInputEndsAtOnceWithOneLineAndStatus2) {
  TempFolder folder;
  const std::string script = folder.File("ok.sim");
  WriteBytes(script, "frames 1\n");
  // Opening a FIFO to read normally waits until someone opens it to write. No one does here, so
  // the simulator has to refuse it without waiting.
  const std::string fifo = folder.File("fifo.sim");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  // /dev/zero never reaches an end, so reading it whole would not finish. The link checks that
  // what counts is the file it leads to, not its name.
  const std::string zero = folder.File("zero.sim");
  std::filesystem::create_symlink("/dev/zero", zero);
  const struct {
    const char* what;
    std::vector<std::string> args;
  } cases[] = {
      {"a seed of letters", {"--seed", "abc", script}},
      {"an empty seed", {"--seed", "", script}},
      {"a seed out of range", {"--seed", "4294967296", script}},
      {"a negative seed", {"--seed", "-1", script}},
      {"a seed with trailing characters", {"--seed", "12x", script}},
      {"a seed with a blank", {"--seed", " 5", script}},
      {"a seed without its value", {script, "--seed"}},
      {"an unknown option", {"--fast", script}},
      {"a short unknown option", {"-x", script}},
      {"two scripts", {script, script}},
      {"no script", {}},
      {"a missing script", {folder.File("none.sim")}},
      {"a folder as the script", {folder.path().string()}},
      {"a FIFO as the script", {fifo}},
      {"a device as the script", {"/dev/null"}},
      {"/dev/zero behind a link", {zero}},
      {"a replay without its file", {"--replay"}},
      {"--time without a verification", {"--replay", script, "--time"}},
      {"a verification with a script", {"--verify-replay", script, script}},
      {"a missing recorded run", {"--verify-replay", folder.File("none.twr")}},
      {"a script that is no recorded run", {"--verify-replay", script}},
  };
  for (const auto& c : cases) {
    const Outcome outcome = RunSim(c.args);
    EXPECT_EQ(outcome.status, 2) << c.what;
    // This check is needed beside the next one: for an empty text, find gives npos and size() - 1
    // wraps to the same value, so the comparison alone would pass.
    EXPECT_FALSE(outcome.errors.empty()) << c.what;
    // The first line break must also be the last character, which means exactly one complete line.
    EXPECT_EQ(outcome.errors.find('\n'), outcome.errors.size() - 1)
        << c.what << ": one line, got: " << outcome.errors;
  }
  // The two ends of the unsigned 32-bit range are accepted; 4294967296, one more, is refused in
  // the table above.
  EXPECT_EQ(RunSim({"--seed", "4294967295", script}).status, 0);
  EXPECT_EQ(RunSim({"--seed", "0", script}).status, 0);
}

// `shot` writes regular files inside --out and nowhere else; what it could not write, and a
// game that could not start, end the run with their own status (3 and 4), never 0.
TEST(SimOptions, ShotsStayInsideTheOutFolderAndFailuresSetTheStatus) {
  // The output folder lies inside the temporary one, so a shot that escaped with "../" would land
  // where the test can look for it.
  TempFolder folder;
  const std::filesystem::path out = folder.path() / "out";
  std::filesystem::create_directory(out);
  const auto run = [&](const std::string& shotName) {
    const std::string script = folder.File("shot.sim");
    WriteBytes(script, "frames 1\nshot " + shotName + "\ndump\n");
    return RunSim({"--out", out.string(), script});
  };
  const Outcome written = run("menu");
  EXPECT_EQ(written.status, 0) << written.errors;
  // A PNG file starts with one non-text byte and then the letters PNG, hence the three characters
  // from position 1.
  EXPECT_EQ(ReadBytes((out / "menu.png").string()).substr(1, 3), "PNG");
  // Written again over the last one.
  EXPECT_EQ(run("menu").status, 0);

  // These names are refused as bad script input, status 2, before any write. "a..b" is refused as
  // well, although it contains no folder separator.
  for (const char* name : {"../escaped", "sub/menu", "..", "a..b"}) {
    const Outcome refused = run(name);
    EXPECT_EQ(refused.status, 2) << name;
    EXPECT_NE(refused.errors.find("line 2"), std::string::npos) << name << refused.errors;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "escaped.png"));

  // Four things already stand where a shot would go: a FIFO, a folder, a link to a file outside
  // and a link to a device. The names themselves are allowed, so each run ends with 3, a failed
  // write, and not 2.
  ASSERT_EQ(::mkfifo((out / "fifo.png").c_str(), 0666), 0);
  std::filesystem::create_directory(out / "folder.png");
  WriteBytes(folder.File("elsewhere.png"), "kept");
  std::filesystem::create_symlink(folder.File("elsewhere.png"), out / "link.png");
  std::filesystem::create_symlink("/dev/null", out / "device.png");
  for (const char* name : {"fifo", "folder", "link", "device"}) {
    const Outcome failed = run(name);
    EXPECT_EQ(failed.status, 3) << name << " (-1: hung)";
    EXPECT_NE(failed.errors.find(name), std::string::npos) << name << failed.errors;
    // The script ran to its end.
    EXPECT_NE(failed.output.find("GameScreen="), std::string::npos) << name;
  }
  // The file behind the link keeps its content and the FIFO is still a FIFO, so the failed shots
  // neither wrote through them nor replaced them.
  EXPECT_EQ(ReadBytes(folder.File("elsewhere.png")), "kept");
  EXPECT_EQ(std::filesystem::status(out / "fifo.png").type(), std::filesystem::file_type::fifo);

  const std::string script = folder.File("shot.sim");
  // The script still exists from the last run, so the data folder that does not exist is what
  // stops the game. The message box and the exit are reported on stdout.
  const Outcome notStarted = RunSim({"--data", folder.File("no-data"), script});
  EXPECT_EQ(notStarted.status, 4) << notStarted.errors;
  EXPECT_NE(notStarted.output.find("MessageBox: "), std::string::npos) << notStarted.output;
  EXPECT_NE(notStarted.output.find("Exit\n"), std::string::npos) << notStarted.output;

  // A recorded run played again keeps the same statuses.
  const std::string recorded = TW_SOURCE_DIR "/tests/replays/resume.twr";
  const Outcome runNotStarted =
      RunSim({"--data", folder.File("no-data"), "--verify-replay", recorded});
  EXPECT_EQ(runNotStarted.status, 4) << runNotStarted.errors;
  EXPECT_NE(runNotStarted.output.find("MessageBox: "), std::string::npos);
  // shot.sim still asks for "device", the last name in the loop above, so the write fails with 3.
  // After the rewrite below, the refused name gives 2.
  EXPECT_EQ(RunSim({"--out", out.string(), "--replay", recorded, script}).status, 3);
  WriteBytes(script, "frames 1\nshot ../escaped\n");
  EXPECT_EQ(RunSim({"--out", out.string(), "--replay", recorded, script}).status, 2);
}

}  // namespace
}  // namespace tw::test
