; Ostrel's Windows installer. makensis is given, with /D: VERSION (the project version), PROGRAM,
; MODULE and TOOL (ostrel.exe, ostrelENU.dll and ostrel-cli.exe as built), ICON (the program's
; icon as an .ico file), LICENSE, NOTICES (the licences of the retention data built into the
; program), PUBLISHER and COPYRIGHT (the authors and the licence's copyright line) and OUTFILE.
;
; It installs for the current user without administrator rights (the user's programs folder, an
; uninstall entry under HKCU) or, with them, for all users (Program Files, HKLM), as the user
; chooses on a page or with /CurrentUser or /AllUsers on the command line.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Ostrel"
!define MULTIUSER_USE_PROGRAMFILES64
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ostrel"
; The program's per-user profile: its language manager reads InstallerLanguage there.
!define PROFILE_KEY "Software\Локальные приложения, созданные с помощью мастера приложений\ostrel"
; Method files, opened in the oven program window by a double-click.
!define METHOD_EXTENSION ".ostrel-method"
!define METHOD_PROGID "Ostrel.Method"
!define CLASSES "Software\Classes"
!define SHCNE_ASSOCCHANGED 0x08000000
!define LANGUAGE_RUSSIAN 1049
!define LANGUAGE_ENGLISH 1033

Name "Ostrel"
OutFile "${OUTFILE}"
BrandingText " "
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "Ostrel"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Ostrel ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ABORTWARNING
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(RUN_OSTREL)"
!define MUI_FINISHPAGE_RUN_FUNCTION RunOstrel
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; Russian first: the program's own language, and the choice when nothing else decides.
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "English"

LangString RUN_OSTREL ${LANG_RUSSIAN} "Запустить Ostrel"
LangString RUN_OSTREL ${LANG_ENGLISH} "Run Ostrel"
LangString METHOD_FILE ${LANG_RUSSIAN} "Метод Ostrel"
LangString METHOD_FILE ${LANG_ENGLISH} "Ostrel method"
LangString ADMIN_NEEDED ${LANG_RUSSIAN} "Ostrel установлен для всех пользователей: удалить его можно только с правами администратора."
LangString ADMIN_NEEDED ${LANG_ENGLISH} "Ostrel is installed for all users: only an administrator can uninstall it."

; /LANG=1049 or /LANG=1033 chooses the language without asking (also with /S); otherwise the
; dialog offers both, starting from the user's own language.
; A folder given with /D= wins over the install mode's own.
Function .onInit
    StrCpy $R2 $INSTDIR
    !insertmacro MULTIUSER_INIT
    ${If} $R2 != ""
        StrCpy $INSTDIR $R2
    ${EndIf}
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/LANG=" $R1
    ${IfNot} ${Errors}
    ${AndIf} $R1 == ${LANGUAGE_RUSSIAN}
    ${OrIf} $R1 == ${LANGUAGE_ENGLISH}
        StrCpy $LANGUAGE $R1
    ${Else}
        !insertmacro MUI_LANGDLL_DISPLAY
    ${EndIf}
FunctionEnd

; An elevated installer would start the program elevated too: Explorer starts it as the user.
Function RunOstrel
    ${If} $MultiUser.Privileges == "Admin"
        Exec '"$WINDIR\explorer.exe" "$INSTDIR\ostrel.exe"'
    ${Else}
        Exec '"$INSTDIR\ostrel.exe"'
    ${EndIf}
FunctionEnd

Section "Ostrel"
    SetOutPath "$INSTDIR"
    File "/oname=ostrel.exe" "${PROGRAM}"
    File "/oname=ostrelENU.dll" "${MODULE}"
    File "/oname=ostrel-cli.exe" "${TOOL}"
    File "/oname=THIRD-PARTY-NOTICES.txt" "${NOTICES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Ostrel.lnk" "$INSTDIR\ostrel.exe"

    ; The program starts in the language chosen here until its own language button says otherwise,
    ; also when that button chose another language before this install.
    WriteRegStr HKCU "${PROFILE_KEY}" "InstallerLanguage" "$LANGUAGE"
    WriteRegDWORD HKCU "${PROFILE_KEY}" "LanguageId" "$LANGUAGE"

    SetRegView 64
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Ostrel"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ostrel.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    ; The uninstaller speaks the language of the install.
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "Language" "$LANGUAGE"
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0

    ; The file type, the current user's (HKCU) or every user's (HKLM) as the install is.
    WriteRegStr SHCTX "${CLASSES}\${METHOD_EXTENSION}" "" "${METHOD_PROGID}"
    WriteRegStr SHCTX "${CLASSES}\${METHOD_EXTENSION}\OpenWithProgids" "${METHOD_PROGID}" ""
    WriteRegStr SHCTX "${CLASSES}\${METHOD_PROGID}" "" "$(METHOD_FILE)"
    WriteRegStr SHCTX "${CLASSES}\${METHOD_PROGID}\DefaultIcon" "" '"$INSTDIR\ostrel.exe",0'
    WriteRegStr SHCTX "${CLASSES}\${METHOD_PROGID}\shell\open\command" "" \
        '"$INSTDIR\ostrel.exe" "%1"'
    System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
SectionEnd

; The install this uninstaller belongs to is the one whose folder it is in: the current user's
; when that user's uninstall entry names the folder ($0 says so), otherwise the one for all users.
Function un.onInit
    !insertmacro MULTIUSER_UNINIT
    SetRegView 64
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        Call un.MultiUser.InstallMode.CurrentUser
    ${Else}
        Call un.MultiUser.InstallMode.AllUsers
    ${EndIf}
    Call un.UseInstallLanguage
    ${If} $0 != $INSTDIR
    ${AndIf} $MultiUser.InstallMode != "AllUsers"
        MessageBox MB_OK|MB_ICONSTOP "$(ADMIN_NEEDED)" /SD IDOK
        Quit
    ${EndIf}
FunctionEnd

; The uninstaller runs from a copy of itself in the temporary folder (~nsu*.tmp), so that it can
; remove the install's folder with the uninstaller in it. The copy cannot remove itself while it
; runs, and Windows would remove it only at a restart, and only for an administrator: a hidden
; batch file beside it waits for it to end (at most an hour) and removes it, then itself. The
; folder is its argument, so the batch text stays ASCII whatever the user's name. Started only
; once the uninstaller's work is done: Wine lets a running program's file go.
Function un.RemoveCopyWhenEnded
    ${GetFileName} "$EXEDIR" $1
    ${GetParent} "$EXEDIR" $2
    StrCpy $3 $1 4
    ${If} $3 == "~nsu"
    ${AndIf} $2 == $TEMP
        FileOpen $4 "$EXEDIR.cmd" w
        ; Out of the folder first, which a process working in it would keep.
        FileWrite $4 '@echo off$\r$\ncd /d "%~dp0"$\r$\nset tries=0$\r$\n:again$\r$\n'
        FileWrite $4 'rd /s /q "%~1" 2>nul$\r$\nif not exist "%~1" goto done$\r$\n'
        FileWrite $4 "set /a tries+=1$\r$\nif %tries% geq 3600 goto done$\r$\n"
        FileWrite $4 "ping -n 2 127.0.0.1 >nul$\r$\ngoto again$\r$\n:done$\r$\n"
        FileWrite $4 'del "%~f0"$\r$\n'
        FileClose $4
        SetOutPath "$TEMP"
        ExecShell "open" "$SYSDIR\cmd.exe" '/d /c ""$EXEDIR.cmd" "$EXEDIR""' SW_HIDE
    ${EndIf}
FunctionEnd

; The uninstaller speaks the language the install was made in.
Function un.UseInstallLanguage
    ${If} $0 == $INSTDIR
        ReadRegDWORD $1 HKCU "${UNINSTALL_KEY}" "Language"
    ${Else}
        ReadRegDWORD $1 HKLM "${UNINSTALL_KEY}" "Language"
    ${EndIf}
    ${If} $1 == ${LANGUAGE_RUSSIAN}
    ${OrIf} $1 == ${LANGUAGE_ENGLISH}
        StrCpy $LANGUAGE $1
    ${EndIf}
FunctionEnd

; The user's profile (the language choice) stays.
Section "Uninstall"
    Delete "$SMPROGRAMS\Ostrel.lnk"
    Delete "$INSTDIR\ostrel.exe"
    Delete "$INSTDIR\ostrelENU.dll"
    Delete "$INSTDIR\ostrel-cli.exe"
    Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; The current user's programs folder (FOLDERID_UserProgramFiles), which a per-user install
    ; makes when there is none: removed only when nothing else is in it.
    ${If} $MultiUser.InstallMode == "CurrentUser"
        ; As the install mode chose it, with the same fallback.
        GetKnownFolderPath $1 {5CD7AEE2-2219-4A67-B85D-6C9CE15660CB}
        ${If} $1 == ""
            StrCpy $1 "$LOCALAPPDATA\Programs"
        ${EndIf}
        RMDir "$1"
    ${EndIf}
    SetRegView 64
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"

    ; The file type goes; the extension too unless another program has taken it over since.
    DeleteRegKey SHCTX "${CLASSES}\${METHOD_PROGID}"
    DeleteRegValue SHCTX "${CLASSES}\${METHOD_EXTENSION}\OpenWithProgids" "${METHOD_PROGID}"
    DeleteRegKey /ifempty SHCTX "${CLASSES}\${METHOD_EXTENSION}\OpenWithProgids"
    ReadRegStr $1 SHCTX "${CLASSES}\${METHOD_EXTENSION}" ""
    ${If} $1 == "${METHOD_PROGID}"
        DeleteRegValue SHCTX "${CLASSES}\${METHOD_EXTENSION}" ""
    ${EndIf}
    DeleteRegKey /ifempty SHCTX "${CLASSES}\${METHOD_EXTENSION}"
    System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
    ${If} ${Silent}
        Call un.RemoveCopyWhenEnded
    ${EndIf}
SectionEnd

; Once the window has closed, whether the uninstall ran or was cancelled.
Function un.onGUIEnd
    Call un.RemoveCopyWhenEnded
FunctionEnd
