; The Windows installer: a per-user install without administrator rights, under
; %LOCALAPPDATA%\Programs\ZEVODERAVIZ, with a Start-menu entry and an entry in Apps & features;
; its uninstaller removes exactly what was installed. /S installs or uninstalls silently.
; A 64-bit program, as the one it installs. Installing over an installed version uninstalls that
; first; neither the installer nor the uninstaller touches a file while the installed program
; runs, and neither reports success while a file of its list is left.
;
; Exit codes: 0 done, 1 cancelled by the user, 2 stopped (the program stayed open, a file could
; not be removed, 32-bit Windows). The uninstaller gives its own only when run in place (see the
; Apps & features entry below).
;
; Built by scripts/windows-package.sh, which passes:
;   SETTINGS  the build's installer-settings.nsh (version, maker, web site)
;   STAGE     the portable folder whose files are installed
;   FILES     the generated lists of those files (install and uninstall macros)
;   ICON      the program's icon, for the installer and the uninstaller
;   REMOVE_AFTER_EXIT  resources/windows/remove-after-exit.cmd with Windows' line ends
;   OUTFILE   the installer to write
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS all
RequestExecutionLevel user
SetCompressor /SOLID lzma
; The installed files keep the time of installation: no build time in the installer.
SetDateSave off

!include "${SETTINGS}"
!include "${FILES}"
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include x64.nsh

!define PRODUCT_NAME "ZEVODERAVIZ"
!define PROGRAM "zevoderaviz.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT_NAME}"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT_NAME}.lnk"
; The program's own URL scheme: a recipe link "zevoderaviz:?comensales=4&..." on a web page opens
; the installed program with the link as its one argument (it only reads the figures in it).
!define SCHEME_KEY "Software\Classes\zevoderaviz"
; In the Apps & features entry: the first folder of the program's path that the install created
; (the program's folder itself, or a parent given with /D= that was not there), so that the
; uninstall removes the folders it made, and only those.
!define CREATED_FOLDER_VALUE "InstallerCreatedFolder"

!define MSG_NEEDS_64_BIT "${PRODUCT_NAME} necesita Windows de 64 bits."
!define MSG_CLOSE_PROGRAM "${PRODUCT_NAME} está abierto. Ciérrelo y pulse Reintentar para continuar, o pulse Cancelar para salir sin cambiar nada."
!define MSG_OLD_NOT_REMOVED "No se pudo desinstalar la versión de ${PRODUCT_NAME} ya instalada. No se ha instalado nada."
!define MSG_FILES_LEFT "No se pudieron eliminar todos los archivos de ${PRODUCT_NAME} de la carpeta"

Name "${PRODUCT_NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT_NAME}"
; A later install goes where the earlier one went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT_NAME} ${PRODUCT_VERSION}"

VIProductVersion "${PRODUCT_VERSION_DOTTED}"
VIFileVersion "${PRODUCT_VERSION_DOTTED}"
VIAddVersionKey /LANG=3082 "ProductName" "${PRODUCT_NAME}"
VIAddVersionKey /LANG=3082 "ProductVersion" "${PRODUCT_VERSION}"
VIAddVersionKey /LANG=3082 "FileVersion" "${PRODUCT_VERSION}"
VIAddVersionKey /LANG=3082 "CompanyName" "${PRODUCT_PUBLISHER}"
VIAddVersionKey /LANG=3082 "LegalCopyright" "${PRODUCT_COPYRIGHT}"
VIAddVersionKey /LANG=3082 "FileDescription" "Instalación de ${PRODUCT_NAME}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

; Waits until the program in folder $0 is closed: Windows (and Wine) refuse to open a running
; program's image for writing. Asks to close it, with Retry and Cancel (Cancel in silent mode);
; Cancel ends with exit code 2 before anything was touched.
!macro ZEV_WAIT_UNTIL_CLOSED UN
Function ${UN}WaitUntilClosed
    retry:
    IfFileExists "$0\${PROGRAM}" 0 closed
    ClearErrors
    FileOpen $1 "$0\${PROGRAM}" a
    IfErrors running
    FileClose $1
    Goto closed
    running:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${MSG_CLOSE_PROGRAM}" /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
    closed:
FunctionEnd
!macroend
!insertmacro ZEV_WAIT_UNTIL_CLOSED ""
!insertmacro ZEV_WAIT_UNTIL_CLOSED "un."

; An install's folders go from the program's folder $0 up to $1, the first folder the install
; created, as its entry recorded it. The record counts only when it is $0 or one of its parents;
; else (or when empty) $0 alone does. Leaves that top folder in $1.
!macro ZEV_CREATED_FOLDERS UN
Function ${UN}CreatedFoldersTop
    StrLen $2 $1
    StrCpy $3 $0 $2
    StrCpy $4 $0 1 $2
    ${If} $1 == ""
    ${OrIf} $3 != $1
        StrCpy $1 $0
    ${ElseIf} $4 != ""
    ${AndIf} $4 != "\"
        StrCpy $1 $0
    ${EndIf}
FunctionEnd

; Removes the folders from $0 up to $1 (as CreatedFoldersTop left it) that are left empty, the
; deepest first: a folder that holds anything stops it, and keeps its parents.
Function ${UN}RemoveEmptyFolders
    StrCpy $2 $0
    ${Do}
        RMDir $2
        ${If} ${FileExists} "$2\*.*"
        ${OrIf} $2 == $1
            ${Break}
        ${EndIf}
        ${GetParent} $2 $2
    ${LoopUntil} $2 == ""
FunctionEnd
!macroend
!insertmacro ZEV_CREATED_FOLDERS ""
!insertmacro ZEV_CREATED_FOLDERS "un."

Var CreatedFolder
Var SelfDelete

; The stub is 64-bit, so a 32-bit Windows refuses to start it with its own message before any
; of this runs; this check is then always true and costs nothing, and it keeps the message
; should the stub ever be built for 32-bit Windows again.
Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_OK|MB_ICONSTOP "${MSG_NEEDS_64_BIT}" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    ; Asked at once, before any page; the install section asks again for the folder chosen.
    StrCpy $0 "$INSTDIR"
    Call WaitUntilClosed
FunctionEnd

; The first folder of $INSTDIR's path that is not there yet, the one the install creates (empty
; when $INSTDIR is there), in $1.
Function FirstFolderToCreate
    StrCpy $1 ""
    StrCpy $2 "$INSTDIR"
    ${DoWhile} $2 != ""
        ${If} ${FileExists} "$2\*.*"
            ${Break}
        ${EndIf}
        StrCpy $1 $2
        ${GetParent} $2 $2
    ${Loop}
FunctionEnd

; Once this process has ended, deletes its file $0 (Windows keeps a running program's file), then
; the folders from $1 up to $2 that are left empty, trying once a second for up to $3 seconds.
; A hidden cmd.exe runs remove-after-exit.cmd for it, which then deletes itself: a system program
; and a batch file leave nothing behind, where a copy of this program would leave itself.
Function un.RemoveAfterExit
    ; Neither this process nor cmd may stand in a folder to remove.
    SetOutPath "$TEMP"
    GetTempFileName $4
    Delete $4
    File "/oname=$4.cmd" "${REMOVE_AFTER_EXIT}"
    ExecShell "open" "$SYSDIR\cmd.exe" '/d /e:on /v:off /s /c ""$4.cmd" "$0" "$1" "$2" $3"' SW_HIDE
FunctionEnd

; Run without _?=, the uninstaller is a copy of itself that the first one put in
; %TEMP%\~nsuN.tmp\Un.exe and started before ending: that copy and its folder go once it has
; ended, whatever the outcome. Run in place with /SELFDELETE (as the Apps & features entry runs
; it), it removes its own file and the folders left empty once a successful uninstall has ended.
Function un.onInit
    StrCpy $SelfDelete 0
    ${GetFileName} "$EXEDIR" $0
    StrCpy $1 $0 4
    StrCpy $2 $0 "" -4
    ${If} $EXEFILE == "Un.exe"
    ${AndIf} $1 == "~nsu"
    ${AndIf} $2 == ".tmp"
    ${AndIf} $EXEDIR != $INSTDIR
        StrCpy $0 "$EXEPATH"
        StrCpy $1 "$EXEDIR"
        StrCpy $2 "$EXEDIR"
        StrCpy $3 3600
        Call un.RemoveAfterExit
    ${Else}
        ${GetParameters} $0
        ClearErrors
        ${GetOptions} $0 "/SELFDELETE" $1
        ${IfNot} ${Errors}
            StrCpy $SelfDelete 1
        ${EndIf}
    ${EndIf}
    StrCpy $0 "$INSTDIR"
    Call un.WaitUntilClosed
FunctionEnd

Function un.onUninstSuccess
    ${If} $SelfDelete == 1
        StrCpy $0 "$EXEPATH"
        StrCpy $1 "$INSTDIR"
        StrCpy $2 $CreatedFolder
        StrCpy $3 300
        Call un.RemoveAfterExit
    ${EndIf}
FunctionEnd

; An installed version (any, this one too) is uninstalled first by its own uninstaller, in place
; and silently, so that no file it had and this one has not is left, and Apps & features keeps
; one entry.
Function UninstallInstalled
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == ""
    ${OrIfNot} ${FileExists} "$0\${UNINSTALLER}"
        Return
    ${EndIf}
    ; Read before that uninstaller deletes the entry.
    ReadRegStr $CreatedFolder HKCU "${UNINSTALL_KEY}" "${CREATED_FOLDER_VALUE}"
    Call WaitUntilClosed
    ClearErrors
    ExecWait '"$0\${UNINSTALLER}" /S _?=$0' $1
    ${If} ${Errors}
    ${OrIf} $1 != 0
        MessageBox MB_OK|MB_ICONSTOP "${MSG_OLD_NOT_REMOVED}" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    ; Run in place, the uninstaller cannot delete itself, nor the folders it is in.
    Delete "$0\${UNINSTALLER}"
    StrCpy $1 $CreatedFolder
    Call CreatedFoldersTop
    Call RemoveEmptyFolders
FunctionEnd

Section "Install"
    SetShellVarContext current
    Call UninstallInstalled
    StrCpy $0 "$INSTDIR"
    Call WaitUntilClosed
    Call FirstFolderToCreate
    StrCpy $CreatedFolder $1
    SetOutPath "$INSTDIR"
    !insertmacro ZEV_INSTALL_FILES
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    SetOutPath "$INSTDIR"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0 \
        SW_SHOWNORMAL "" "${PRODUCT_DESCRIPTION}"
    WriteRegStr HKCU "${SCHEME_KEY}" "" "URL:${PRODUCT_NAME}"
    WriteRegStr HKCU "${SCHEME_KEY}" "URL Protocol" ""
    WriteRegStr HKCU "${SCHEME_KEY}\DefaultIcon" "" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "${SCHEME_KEY}\shell\open\command" "" '"$INSTDIR\${PROGRAM}" "%1"'

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${PRODUCT_VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PRODUCT_PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${PRODUCT_URL}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ; In place (_?=, last and unquoted), so that Windows gets the uninstall's own exit code.
    ; Without it the uninstaller copies itself to %TEMP%, starts the copy and ends at once with 0,
    ; before the copy has checked anything; and a first process that waited for its copy would
    ; keep its own file, so its folder, until it ended. So it runs where it is, and /SELFDELETE
    ; has its file and the folders left empty removed once it has ended (RemoveAfterExit).
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" \
        '"$INSTDIR\${UNINSTALLER}" /SELFDELETE _?=$INSTDIR'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\${UNINSTALLER}" /S /SELFDELETE _?=$INSTDIR'
    ${If} $CreatedFolder != ""
        WriteRegStr HKCU "${UNINSTALL_KEY}" "${CREATED_FOLDER_VALUE}" "$CreatedFolder"
    ${EndIf}
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Only the files this installer put there, then the folders if they are left empty: a folder
; the user chose that holds other files keeps them. While one of those files is left, the Apps &
; features entry stays, so that the uninstall can be run again.
Section "Uninstall"
    SetShellVarContext current
    StrCpy $0 "$INSTDIR"
    Call un.WaitUntilClosed
    ; The folders the install made, read while the entry is there, and only from this folder's.
    ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $CreatedFolder HKCU "${UNINSTALL_KEY}" "${CREATED_FOLDER_VALUE}"
    ${If} $1 != $INSTDIR
        StrCpy $CreatedFolder ""
    ${EndIf}
    StrCpy $1 $CreatedFolder
    Call un.CreatedFoldersTop
    StrCpy $CreatedFolder $1
    Delete "${SHORTCUT}"
    !insertmacro ZEV_UNINSTALL_FILES
    ; In place, its own file, and so its folders, stay until it has ended (un.onUninstSuccess).
    Delete "$INSTDIR\${UNINSTALLER}"
    StrCpy $0 "$INSTDIR"
    StrCpy $1 $CreatedFolder
    Call un.RemoveEmptyFolders
    StrCpy $2 ""
    !insertmacro ZEV_FILES_LEFT $2
    ${If} ${FileExists} "${SHORTCUT}"
        StrCpy $2 "${SHORTCUT}"
    ${EndIf}
    ${If} $2 != ""
        MessageBox MB_OK|MB_ICONSTOP "${MSG_FILES_LEFT} $INSTDIR, por ejemplo $2." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    DeleteRegKey HKCU "${SCHEME_KEY}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
