; Setup program of Tessarin for 64-bit Windows 10 and later, in Russian.
; scripts/make-windows-setup builds it; by hand:
;   makensis -DVERSION=1.0.0.1 -DPUBLISHER="..." -DAPP_ID=io.github.tessarin.Tessarin
;            -DSTAGE_DIR=/abs/stage -DOUT_FILE=/abs/setup.exe -DICON=/abs/tessarin.ico tessarin.nsi
; STAGE_DIR holds everything that goes into the install folder, laid out as
; it is there. Paths should be absolute: makensis works in this file's folder.

Unicode true
; A 64-bit setup: 32-bit Windows refuses to start it at all, so it needs no
; check of its own for that. Being a 64-bit process, it also sees the
; 64-bit registry and Program Files.
Target amd64-unicode

!macro RequireDefine NAME
  !ifndef ${NAME}
    !error "${NAME} is not defined: pass -D${NAME}=..."
  !endif
!macroend
!insertmacro RequireDefine VERSION
!insertmacro RequireDefine PUBLISHER
!insertmacro RequireDefine APP_ID
!insertmacro RequireDefine STAGE_DIR
!insertmacro RequireDefine OUT_FILE
!insertmacro RequireDefine ICON
!if ! /FileExists "${STAGE_DIR}/tessarin.exe"
  !error "STAGE_DIR ${STAGE_DIR} holds no tessarin.exe"
!endif
!if ! /FileExists "${STAGE_DIR}/licenses/README.txt"
  !error "STAGE_DIR ${STAGE_DIR} holds no licenses/README.txt"
!endif
; PUBLISHER may be "Name <address>", as a Debian maintainer is written:
; Windows shows the publisher as a name, so the address goes to the
; uninstall entry's contact.
!searchparse /noerrors "${PUBLISHER}" "" PUBLISHER_NAME " <" PUBLISHER_CONTACT ">"

!include MUI2.nsh
!include LogicLib.nsh
!include WinVer.nsh
!include FileFunc.nsh
!include Integration.nsh

!define PRODUCT "Tessarin"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
!define CLASSES "Software\Classes"
!define PROGID "${APP_ID}.Estimate"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT}"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
ManifestDPIAware true
SetCompressor /SOLID lzma
BrandingText "${PRODUCT} ${VERSION}"
; A file that cannot be replaced stops the setup (retry or cancel; cancel
; when silent) instead of leaving a mix of two versions behind.
AllowSkipFiles off

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"

Var InstalledDir ; folder of the copy already installed, empty when there is none

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
; An upgrade stays in the folder of the installed copy.
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenUpgrading
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The usual closing words, with where the licences are.
!define MUI_FINISHPAGE_TEXT "Установка $(^NameDA) выполнена.$\r$\n$\r$\nЛицензии ${PRODUCT} и библиотек, установленных с ним, — в папке $INSTDIR\licenses.$\r$\n$\r$\nНажмите кнопку $\"Готово$\" для выхода из программы установки."
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "CompanyName" "${PUBLISHER_NAME}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "© ${PUBLISHER_NAME}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка ${PRODUCT}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"

; Leaves the error flag set when FILE exists but cannot be opened for writing.
!macro CheckWritable FILE
  ${If} ${FileExists} "${FILE}"
    FileOpen $0 "${FILE}" a
    ${If} $0 != ""
      FileClose $0
    ${EndIf}
  ${EndIf}
!macroend

; Waits until no Tessarin runs from $INSTDIR, asking the user to close it;
; aborts on cancel, and at once when silent. A running program's .exe (or
; .com) is mapped as its image, and Windows, as Wine does, then refuses to
; open that file for writing: this finds every running copy, while the
; window caption changes with the open file and is no sure sign.
!macro DefineWaitUntilClosed UN STOPPED
  Function ${UN}WaitUntilClosed
    ${Do}
      ClearErrors
      !insertmacro CheckWritable "$INSTDIR\tessarin.exe"
      !insertmacro CheckWritable "$INSTDIR\tessarin.com"
      ${IfNot} ${Errors}
        ${Break}
      ${EndIf}
      ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${PRODUCT} запущен. Закройте программу и повторите попытку." /SD IDCANCEL IDCANCEL`
        Abort "${STOPPED}: ${PRODUCT} запущен."
      ${EndIf}
    ${Loop}
  FunctionEnd
!macroend
!insertmacro DefineWaitUntilClosed "" "Установка прервана"
!insertmacro DefineWaitUntilClosed "un." "Удаление прервано"

Function .onInit
  SetRegView 64
  ${IfNot} ${AtLeastWin10}
    MessageBox MB_OK|MB_ICONSTOP "Для ${PRODUCT} нужна Windows 10 или новее." /SD IDOK
    Abort
  ${EndIf}
  ReadRegStr $InstalledDir HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $InstalledDir != ""
    StrCpy $INSTDIR $InstalledDir
  ${EndIf}
FunctionEnd

Function SkipWhenUpgrading
  ${If} $InstalledDir != ""
    Abort
  ${EndIf}
FunctionEnd

Section
  SetShellVarContext all
  Call WaitUntilClosed

  ; The installed copy's own uninstaller removes exactly what it installed,
  ; so that no file the new version dropped stays behind. Run in place (_?=),
  ; it cannot delete itself and is overwritten below.
  ${If} $InstalledDir != ""
  ${AndIf} ${FileExists} "$INSTDIR\uninstall.exe"
    ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR' $0
    ${If} $0 != 0
      Abort "Не удалось удалить установленную копию ${PRODUCT} (код $0)."
    ${EndIf}
  ${EndIf}

  ; The uninstaller and its entry come first, so that a setup stopped
  ; midway still leaves something that removes what it did copy.
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER_NAME}"
  !ifdef PUBLISHER_CONTACT
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Contact" "${PUBLISHER_CONTACT}"
  !endif
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tessarin.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1

  File /r "${STAGE_DIR}/*"

  CreateShortcut "${SHORTCUT}" "$INSTDIR\tessarin.exe"

  WriteRegStr HKLM "${CLASSES}\.tessarin" "" "${PROGID}"
  WriteRegStr HKLM "${CLASSES}\${PROGID}" "" "Расчет ${PRODUCT}"
  WriteRegStr HKLM "${CLASSES}\${PROGID}\DefaultIcon" "" "$INSTDIR\tessarin.exe,0"
  WriteRegStr HKLM "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\tessarin.exe" "%1"'
  ${NotifyShell_AssocChanged}

  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The uninstaller deletes exactly the stage's files, then its folders,
; deepest first, as listed when the setup is built (makensis turns every
; backslash of a !system command into a slash, hence paths with slashes here,
; turned into Windows paths by the macro). RMDir keeps a folder that still
; holds something of the user's.
!macro RemoveStaged COMMAND PATH
  !searchreplace STAGED "${PATH}" "/" "\"
  ${COMMAND} "$INSTDIR\${STAGED}"
  !undef STAGED
!macroend
!tempfile STAGE_REMOVAL
!system `cd '${STAGE_DIR}' && { find . -type f | cut -c3- | sed 's/.*/!insertmacro RemoveStaged Delete "&"/'; find . -mindepth 1 -depth -type d | cut -c3- | sed 's/.*/!insertmacro RemoveStaged RMDir "&"/'; } >'${STAGE_REMOVAL}'` = 0

Function un.onInit
  SetRegView 64
FunctionEnd

Section Uninstall
  SetShellVarContext all
  Call un.WaitUntilClosed

  !include "${STAGE_REMOVAL}"
  !delfile "${STAGE_REMOVAL}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"

  ; The extension stays with any program that has taken it over since.
  ReadRegStr $0 HKLM "${CLASSES}\.tessarin" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKLM "${CLASSES}\.tessarin" ""
    DeleteRegKey /ifempty HKLM "${CLASSES}\.tessarin"
  ${EndIf}
  DeleteRegKey HKLM "${CLASSES}\${PROGID}"
  ${NotifyShell_AssocChanged}

  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
