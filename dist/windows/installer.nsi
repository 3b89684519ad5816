; SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
; SPDX-License-Identifier: GPL-3.0-or-later

; The game's installer, in Russian, made by pack.sh. By default it installs for the player
; alone, into %LOCALAPPDATA%\Programs, and asks for no administrator rights; only "for all
; users" (Program Files) starts it again with them. /S installs silently, /AllUsers for all
; users; the uninstaller takes /S too.
; Defines from pack.sh: VERSION, VERSION_QUAD (four numbers), GAME (the game's folder to
; install), FILES (the list of its files, made from GAME), ICON, WELCOME and HEADER (the
; pictures of the first and last pages and of the headings) and OUTFILE.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define NAME "Крестики-нолики"
!define ID "krestiki-noliki"
!define EXE "${ID}.exe"
!define PUBLISHER "The Krestiki-noliki developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${ID}"
!define SHORTCUT "${NAME}.lnk"

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"
VIProductVersion ${VERSION_QUAD}
VIAddVersionKey /LANG=1049 ProductName "${NAME}"
VIAddVersionKey /LANG=1049 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=1049 FileVersion "${VERSION}"
VIAddVersionKey /LANG=1049 FileDescription "Установка игры ${NAME}"
VIAddVersionKey /LANG=1049 CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=1049 LegalCopyright "© 2026 ${PUBLISHER}, GPL-3.0-or-later"

; The two ways to install, as Windows has them: the player's own (HKCU, his profile) and for
; all users (HKLM, Program Files). The key the uninstaller is listed under also tells a new
; installer where the game was put before.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${ID}"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_MUI
!include MultiUser.nsh
!include FileFunc.nsh
; The stock level "highest" would ask every administrator for his rights at the start, even
; to install for himself alone: the installer starts with the player's own, and the mode page
; below asks for more only when "for all users" is chosen.
RequestExecutionLevel user

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WELCOME}"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${HEADER}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!insertmacro MUI_PAGE_WELCOME
Page custom InstallModePage InstallModeLeave
!insertmacro MUI_PAGE_DIRECTORY
; The one choice, the desktop shortcut, with its description under a list as wide as the page
; (beside the stock description box the list is too narrow for its name); the description
; shows before the pointer comes to it as well.
!define MUI_COMPONENTSPAGE_SMALLDESC
!define MUI_COMPONENTSPAGE_TEXT_DESCRIPTION_INFO "$(DESKTOP_SHORTCUT_DESCRIPTION)"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The mode page's words come with the Russian language of the modern interface.
!define MULTIUSER_INSTALLMODEPAGE
!insertmacro MUI_LANGUAGE Russian
LangString DESKTOP_SHORTCUT_DESCRIPTION ${LANG_RUSSIAN} \
  "Значок игры на рабочем столе. В меню «Пуск» игра будет в любом случае."

!include "${FILES}"

Var AllUsersButton

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

; The stock mode page shows only to an installer started with administrator rights; this one
; shows to everybody, and asks Windows for the rights when they are wanted.
Function InstallModePage
  ${If} $MultiUser.InstallMode == AllUsers
    Abort ; chosen already: /AllUsers, or this is the installer started again with the rights
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT $(MULTIUSER_TEXT_INSTALLMODE_TITLE) $(MULTIUSER_TEXT_INSTALLMODE_SUBTITLE)
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 2u 100% 42u $(MULTIUSER_INNERTEXT_INSTALLMODE_TOP)
  Pop $0
  ${NSD_CreateRadioButton} 15u 50u -15u 10u $(MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER)
  Pop $0
  ${NSD_Check} $0
  ${NSD_CreateRadioButton} 15u 70u -15u 10u $(MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS)
  Pop $AllUsersButton
  nsDialogs::Show
FunctionEnd

Function InstallModeLeave
  ${NSD_GetState} $AllUsersButton $0
  ${If} $0 <> ${BST_CHECKED}
    Call MultiUser.InstallMode.CurrentUser
  ${ElseIf} $MultiUser.Privileges == Admin
  ${OrIf} $MultiUser.Privileges == Power
    Call MultiUser.InstallMode.AllUsers
  ${Else}
    ExecShell runas "$EXEPATH" /AllUsers
    Quit
  ${EndIf}
FunctionEnd

Section "-${NAME}"
  !insertmacro INSTALL_FILES
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The shortcuts start the game in its own folder, which holds no Save: so the game keeps the
  ; player's files in %APPDATA%\krestiki-noliki and never writes here.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${SHORTCUT}" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

  WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayName "${NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" Publisher "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\${EXE},0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoRepair 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" EstimatedSize $0
SectionEnd

Section /o "Ярлык на рабочем столе" DesktopShortcut
  SetOutPath "$INSTDIR"
  CreateShortcut "$DESKTOP\${SHORTCUT}" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${DesktopShortcut} $(DESKTOP_SHORTCUT_DESCRIPTION)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; A game installed for all users is listed under HKLM: its uninstaller needs the rights to
; remove it, and asks Windows for them when started without.
Function un.onInit
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" InstallLocation
  UserInfo::GetAccountType
  Pop $1
  ${If} $0 == $INSTDIR
  ${AndIf} $1 != Admin
  ${AndIf} $1 != Power
    ${un.GetParameters} $2
    ExecShell runas "$INSTDIR\uninstall.exe" $2
    Quit
  ${EndIf}
  !insertmacro MULTIUSER_UNINIT
  ${If} $0 == $INSTDIR
    Call un.MultiUser.InstallMode.AllUsers
  ${EndIf}
FunctionEnd

; Only what the installer put here goes, file by file: the player's own folder
; (%APPDATA%\krestiki-noliki) stays, and so does anything else in the install folder.
Section Uninstall
  !insertmacro UNINSTALL_FILES
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${SHORTCUT}"
  Delete "$DESKTOP\${SHORTCUT}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
