; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: the portable folder that scripts/build-windows assembles, installed
; for all users under Program Files with a Start-menu entry and an uninstaller. The player's
; own files (%APPDATA%\Tidewolf) are never the installer's: uninstalling leaves them.
;   makensis -DVERSION=X.Y.Z -DFOLDER=DIR -DOUTPUT=FILE tidewolf.nsi
; A 64-bit installer for a 64-bit game (and one that a 64-bit Wine runs).
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

Name "Tidewolf ${VERSION}"
OutFile "${OUTPUT}"
InstallDir "$PROGRAMFILES64\Tidewolf"
InstallDirRegKey HKLM "Software\Tidewolf" "InstallFolder"
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tidewolf"

!insertmacro MUI_PAGE_LICENSE "${FOLDER}\COPYING.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "English"

Section "Tidewolf"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${FOLDER}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Tidewolf.lnk" "$INSTDIR\tidewolf.exe"
  WriteRegStr HKLM "Software\Tidewolf" "InstallFolder" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tidewolf"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Tidewolf developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tidewolf.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Tidewolf.lnk"
  RMDir /r "$INSTDIR\data"
  RMDir /r "$INSTDIR\locale"
  RMDir /r "$INSTDIR\fonts"
  RMDir /r "$INSTDIR\licences"
  Delete "$INSTDIR\*.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\*.txt"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Tidewolf"
SectionEnd
