<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <!-- The file layer's messages -->
    <message id="file.refused-cannot-read">
        <translation>無法讀取檔案！
%1</translation>
    </message>
    <message id="file.refused-too-short">
        <translation>檔案長度太小！</translation>
    </message>
    <message id="file.refused-bad-switch-byte">
        <translation>檔案第 %1 位元組的開關值是 %2，只能是 0、1 或 2！</translation>
    </message>
    <message id="file.no-such-file">
        <translation>檔案不存在。</translation>
    </message>
    <message id="file.link-loop">
        <translation>這是一圈互相指向的符號連結，找不到檔案。</translation>
    </message>
    <message id="file.folder">
        <translation>這是一個資料夾，不是檔案。</translation>
    </message>
    <message id="file.not-regular">
        <translation>這不是普通檔案（而是管道、通訊端、裝置之類），無法讀取。</translation>
    </message>
    <message id="file.too-large">
        <translation>檔案太大，無法讀入。</translation>
    </message>
    <message id="file.too-large-sized">
        <translation>檔案太大，無法讀入（%1 位元組）。</translation>
    </message>
    <message id="file.cannot-open">
        <translation>無法開啟檔案：%1</translation>
    </message>
    <message id="file.cannot-open-for-writing">
        <translation>無法開啟檔案寫入：%1</translation>
    </message>
    <message id="file.read-failed">
        <translation>讀取檔案時出錯：%1</translation>
    </message>
    <message id="file.wrote-only">
        <translation>只寫入了 %1 / %2 個位元組：%3</translation>
    </message>
    <message id="file.cannot-cut">
        <translation>無法把檔案截短到 %1 個位元組：%2</translation>
    </message>
    <message id="file.not-flushed">
        <translation>寫入的內容沒能存到磁碟上：%1</translation>
    </message>
    <message id="file.close-failed">
        <translation>已儲存，寫入的內容也已存到磁碟上，但關閉檔案時出錯：%1</translation>
    </message>
    <message id="file.created-not-removed">
        <translation>%1
這次儲存新建的檔案也沒能刪掉：%2</translation>
    </message>
    <message id="file.cannot-compare">
        <translation>%1
無法讀取檔案，不能確認它是否被改動：%2</translation>
    </message>
    <message id="file.locked">
        <translation>另一個程式正在儲存這個檔案，等了 %1 秒也沒有等到它儲存完。</translation>
    </message>
    <message id="file.file-is-its-backup">
        <translation>這個檔案和它的備份 %1 是同一個檔案（連結），寫入它就會改掉唯一的副本，所以什麼也沒有寫入。</translation>
    </message>
    <message id="file.shrank-during-save">
        <translation>儲存時另一個程式把這個檔案改短了，只剩 %1 個位元組（欄位需要 %2 個位元組），什麼也沒有寫入。</translation>
    </message>
    <message id="file.too-short-on-disk">
        <translation>這個檔案已被改短，只有 %1 個位元組，放不下編輯器的數值（需要 %2 個位元組）。</translation>
    </message>
    <message id="file.backup-folder">
        <translation>備份的位置是一個資料夾。</translation>
    </message>
    <message id="file.backup-not-committed">
        <translation>無法把舊內容存為備份 %1：%2</translation>
    </message>
    <message id="file.left-over-not-settled">
        <translation>上次被中斷的儲存留下了 %1，無法把它收拾好（它可能是 %2 要用的備份）：%3</translation>
    </message>
    <message id="file.side-file-not-a-file">
        <translation>%1 不是普通檔案。</translation>
    </message>
    <message id="file.folder-not-flushed">
        <translation>已儲存，但備份在資料夾裡的位置可能還沒有寫到磁碟上：%1</translation>
    </message>
    <message id="file.no-backup-to-restore">
        <translation>沒有可以還原的備份：%1 不存在。</translation>
    </message>
    <message id="file.backup-not-regular">
        <translation>備份 %1 不是普通檔案（而是資料夾、連結之類），不能用來還原。</translation>
    </message>
    <message id="file.backup-not-usable">
        <translation>備份 %1 不能用來還原：%2</translation>
    </message>
    <message id="file.no-byte">
        <translation>檔案只有 %1 個位元組，沒有第 %2 位元組。</translation>
    </message>
    <message id="file.name-not-in-encoding">
        <translation>檔名「%1」不是 UTF-8 編碼，無法原樣使用；請先把檔案改名</translation>
    </message>
    <message id="file.not-put-back">
        <translation>%1
檔案沒能回復原樣；它原來的內容儲存在 %2，下次儲存或還原時會把它放回檔案，或者存為備份。</translation>
    </message>
    <message id="file.not-put-back-without-copy">
        <translation>%1
檔案沒能回復原樣，裡面可能有一部分新內容。</translation>
    </message>
    <message id="file.not-as-it-was-after-all">
        <translation>寫回之後，檔案仍然和原來不一樣。</translation>
    </message>
    <message id="file.backup-of-another">
        <translation>備份 %1 屬於另一個使用者，編輯器不會替換它。</translation>
    </message>
    <message id="file.backup-name-too-long">
        <translation>檔名太長，加上「.bak」就超出了資料夾允許的 %1 位元組。</translation>
    </message>
    <message id="file.journal-places-taken">
        <translation>備份用的臨時檔案的位置（%1 和它旁邊的幾個）都被別的檔案佔著。</translation>
    </message>
    <message id="file.being-written">
        <translation>另一個程式（多半是遊戲）正在寫這個檔案，等了 %1 秒它還在變；請等它寫完再試。</translation>
    </message>
    <message id="file.settled-finished">
        <translation>開始之前，先完成了上次被中斷的儲存：%1 現在是那次儲存之前的檔案。</translation>
    </message>
    <message id="file.settled-undone">
        <translation>開始之前，先撤回了上次只寫了一半就被中斷的儲存：檔案還原成了那次儲存之前的樣子。</translation>
    </message>
    <message id="file.mode-not-shared">
        <translation>已儲存，但備份沒能得到檔案的權限（%1），現在只有你自己能讀寫它。</translation>
    </message>
    <message id="file.out-of-memory">
        <translation>記憶體不夠，做不完這一步。</translation>
    </message>
    <!-- Why a value cannot be stored -->
    <message id="codec.out-of-range">
        <translation>%1 超出了 -2147483648 到 2147483647 的範圍。</translation>
    </message>
    <message id="codec.negative-byte">
        <translation>負數 %1 無法存成位元組（只有 16777216 的倍數可以）。</translation>
    </message>
    <message id="codec.not-a-number">
        <translation>不是一個數。</translation>
    </message>
    <!-- The run-time errors' names -->
    <message id="error.run-time-error">
        <translation>執行階段錯誤 '%1'：%2</translation>
    </message>
    <message id="error.overflow">
        <translation>溢位</translation>
    </message>
    <message id="error.subscript-out-of-range">
        <translation>陣列索引超出範圍</translation>
    </message>
    <message id="error.invalid-property-value">
        <translation>無效的屬性值</translation>
    </message>
    <message id="error.missing-array-element">
        <translation>控制項陣列元素不存在</translation>
    </message>
    <message id="error.file-error">
        <translation>檔案讀寫錯誤</translation>
    </message>
    <!-- The command line -->
    <message id="command.hint">
        <translation>%1（cfg-editor --help 列出所有選項）</translation>
    </message>
    <message id="command.file-missing">
        <translation>沒有給出 FILE</translation>
    </message>
    <message id="command.one-file-only">
        <translation>只能給一個 FILE，而不是 %1 個：%2</translation>
    </message>
    <message id="command.window-one-file">
        <translation>視窗只能開啟一個 FILE，而不是 %1 個</translation>
    </message>
    <message id="command.one-command">
        <translation>%1 只能用其中一個</translation>
    </message>
    <message id="command.no-backup-alone">
        <translation>--no-backup 只能和 --set 一起用</translation>
    </message>
    <message id="command.expected-assignment">
        <translation>--set %1：應當寫成 NAME=VALUE</translation>
    </message>
    <message id="command.no-such-field">
        <translation>--set %1：沒有叫「%2」的欄位；欄位有 %3</translation>
    </message>
    <message id="command.set-twice">
        <translation>--set %1：%2 設了兩次</translation>
    </message>
    <message id="command.not-a-switch">
        <translation>--set %1：開關只能是 0（關）、1（開）或 2（灰）</translation>
    </message>
    <message id="command.not-a-number">
        <translation>--set %1：這不是一個完整的數（數字，可帶正負號、一個小數點和指數）</translation>
    </message>
    <message id="command.cannot-store">
        <translation>--set %1：這個值無法儲存：%2</translation>
    </message>
    <message id="command.backup-failed">
        <translation>無法寫入備份 %1：%2；什麼也沒有儲存（--no-backup 可以不備份直接儲存）</translation>
    </message>
    <message id="command.restore-backup-failed">
        <translation>無法把檔案現在的內容存為備份 %1：%2；什麼也沒有還原</translation>
    </message>
    <message id="command.cannot-write">
        <translation>無法寫入檔案：%1</translation>
    </message>
    <message id="command.cannot-print">
        <translation>無法寫到標準輸出：%1</translation>
    </message>
    <message id="command.description">
        <translation>修改遊戲的二進位設定檔（*.cfg）裡的解析度、音量和開關設定。

  cfg-editor [FILE]                    開啟視窗；給出 FILE 時直接開啟這個檔案，不再詢問
  cfg-editor --print [--json] FILE     印出十六個欄位
  cfg-editor --set NAME=VALUE... [--no-backup] FILE
                                       修改欄位並就地儲存 FILE
  cfg-editor --restore FILE            還原 FILE.bak（並把 FILE 存為 FILE.bak）

這些命令不需要顯示器，也不開啟視窗。</translation>
    </message>
    <message id="command.print-option">
        <translation>印出 FILE 的十六個欄位，每行一個 NAME=VALUE。</translation>
    </message>
    <message id="command.json-option">
        <translation>改為把欄位印成一個 JSON 物件（有沒有 --print 都行）。</translation>
    </message>
    <message id="command.set-option">
        <translation>把欄位 NAME 改為 VALUE，先把 FILE 複製為 FILE.bak，再就地儲存 FILE。每個欄位給一次 --set；VALUE 按視窗讀取輸入方塊的規則來讀。</translation>
    </message>
    <message id="command.no-backup-option">
        <translation>與 --set 一起用：不寫 FILE.bak 直接儲存。</translation>
    </message>
    <message id="command.restore-option">
        <translation>把 FILE.bak 就地放回 FILE，並把 FILE 原來的內容留作新的 FILE.bak：再來一次 --restore 就復原了第一次。</translation>
    </message>
    <message id="command.help-option">
        <translation>顯示本說明後結束。</translation>
    </message>
    <message id="command.version-option">
        <translation>顯示版本後結束。</translation>
    </message>
    <message id="command.file-argument">
        <translation>設定檔。</translation>
    </message>
    <message id="command.fields-heading">
        <translation>
欄位（--set 用的 NAME，與 --print 顯示的一樣）：
</translation>
    </message>
    <message id="command.switch-field">
        <translation>開關：0 關，1 開，2 灰</translation>
    </message>
    <message id="command.number-field-of-a-byte">
        <translation>數，%1 個位元組</translation>
    </message>
    <message id="command.number-field-of-bytes">
        <translation>數，%1 個位元組</translation>
    </message>
    <message id="command.field-row">
        <translation>%1（第 %2 位元組）</translation>
    </message>
    <message id="command.help-tail">
        <translation>
VALUE 要是一個完整的數，按視窗讀取輸入方塊的規則來讀：可以有空格、全形數字、正負號、一個小數點和指數；超出欄位寬度的數會按寬度迴繞。開關是 0、1 或 2。

--set 第一次寫入 FILE 之前，會把 FILE 複製為旁邊的 FILE.bak；要復原修改，執行 --restore FILE。

結束狀態：%1 完成，%2 檔案無法讀取、使用或寫入，%3 命令列有誤。狀態不是 %1 時什麼也不寫入。
</translation>
    </message>
    <message id="command.no-display">
        <translation>視窗需要圖形介面（X11 或 Wayland），但沒有可以開啟的顯示；不開視窗時請用 --print 檢視、--set 修改（cfg-editor --help 列出所有選項）</translation>
    </message>
    <message id="command.usage-line">
        <translation>用法：cfg-editor [選項] [FILE]</translation>
    </message>
    <message id="command.options-heading">
        <translation>選項：</translation>
    </message>
    <message id="command.arguments-heading">
        <translation>參數：</translation>
    </message>
    <message id="command.unknown-option">
        <translation>沒有「%1」這個選項</translation>
    </message>
    <message id="command.unknown-options">
        <translation>沒有這些選項：%1</translation>
    </message>
    <message id="command.missing-value">
        <translation>「%1」後面缺少值</translation>
    </message>
    <message id="command.unexpected-value">
        <translation>「%1」後面不能帶值</translation>
    </message>
    <message id="command.cannot-start-window">
        <translation>無法啟動視窗程式 %1：%2</translation>
    </message>
    <message id="command.missing-library">
        <translation>視窗需要系統函式庫 %1，但系統裡沒有：請先安裝 Debian 套件 %2（或其他發行版裡提供它的套件），再啟動編輯器；不開視窗時 --print 和 --set 不需要它</translation>
    </message>
    <!-- The window's title, boxes, status line and menus -->
    <message id="window.window-title">
        <translation>解析度及遊戲設定編輯器-Steam版</translation>
    </message>
    <message id="window.credit-line">
        <translation>%1 · 自由軟體 · 修改前請備份</translation>
    </message>
    <message id="window.credit-name">
        <translation>說明</translation>
    </message>
    <message id="window.status-warning">
        <translation>本程式會直接儲存，請注意備份！</translation>
    </message>
    <message id="window.saved">
        <translation>儲存完畢！</translation>
    </message>
    <message id="window.start-warning">
        <translation>注意~此功能將改變遊戲設定資料~請注意備份~</translation>
    </message>
    <message id="window.already-running">
        <translation>程式已經執行！</translation>
    </message>
    <message id="window.already-running-title">
        <translation>凸 -_- 凸</translation>
    </message>
    <message id="window.dialog-title">
        <translation>選擇要開啟的cfg檔案！</translation>
    </message>
    <message id="window.dialog-filter">
        <translation>cfg檔案(*.cfg)|*.cfg</translation>
    </message>
    <message id="window.refused-title">
        <translation>程式終止</translation>
    </message>
    <message id="window.save-failed-title">
        <translation>儲存失敗</translation>
    </message>
    <message id="window.cannot-store">
        <translation>「%1」的值「%2」無法儲存：%3
檔案沒有改動。</translation>
    </message>
    <message id="window.not-saved">
        <translation>檔案沒有儲存成功！
%1</translation>
    </message>
    <message id="window.changed-on-disk-title">
        <translation>檔案已被改動</translation>
    </message>
    <message id="window.changed-on-disk">
        <translation>開啟之後，這個檔案已被其他程式改動過：
%1

要用編輯器裡的數值覆蓋它嗎？
選「否」則什麼也不寫入，編輯器裡的改動都保留。</translation>
    </message>
    <message id="window.backup-failed-title">
        <translation>無法備份</translation>
    </message>
    <message id="window.backup-failed">
        <translation>無法寫入備份檔案：
%1
%2

要不備份直接儲存嗎？
選「否」則什麼也不寫入，編輯器裡的改動都保留。</translation>
    </message>
    <message id="window.virtual-store-title">
        <translation>Windows 儲存的副本</translation>
    </message>
    <message id="window.virtual-store-question">
        <translation>Windows 為這個檔案另存了一份副本，遊戲讀取的可能是那份副本，而不是這個檔案：
選取的檔案：%1
副本：%2

要開啟副本嗎？選「否」則開啟選取的檔案。</translation>
    </message>
    <message id="window.protected-folder-hint">
        <translation>

這個檔案在 %1 裡，寫入這個資料夾需要系統管理員權限：可以用系統管理員身分執行編輯器，也可以把遊戲資料夾移出 %1。</translation>
    </message>
    <message id="window.path-menu-tip">
        <translation>在路徑上按右鍵：還原備份，或開啟檔案所在的資料夾。</translation>
    </message>
    <message id="window.restore-item">
        <translation>還原備份（%1）</translation>
    </message>
    <message id="window.no-backup-item">
        <translation>還原備份（還沒有備份）</translation>
    </message>
    <message id="window.open-folder-item">
        <translation>開啟所在資料夾</translation>
    </message>
    <message id="window.restore-title">
        <translation>還原備份</translation>
    </message>
    <message id="window.restore-question">
        <translation>要用備份還原這個檔案嗎？
%1
備份：%2（%3）

檔案現在的內容會成為新的備份，再還原一次就能復原。
編輯器裡沒有儲存的改動會遺失。</translation>
    </message>
    <message id="window.not-restored">
        <translation>沒有還原備份！
%1</translation>
    </message>
    <message id="window.time-limit-title">
        <translation>時間限制</translation>
    </message>
    <message id="window.no-time-limit">
        <translation>無法顯示時間限制：
%1</translation>
    </message>
    <message id="window.no-time-limit-minutes">
        <translation>檔案只有 %1 個位元組，沒有時間限制（第 %2 位元組）。</translation>
    </message>
    <message id="window.no-time-limit-outcome">
        <translation>檔案只有 %1 個位元組，沒有時間限制的結果（第 %2 位元組）。</translation>
    </message>
    <message id="window.bad-time-limit-outcome">
        <translation>檔案第 %1 位元組是 %2，時間限制的結果只能是 0、1 或 2。</translation>
    </message>
    <message id="window.no-such-control">
        <translation>視窗上沒有控制項 %1。</translation>
    </message>
    <message id="window.wrong-kind-of-control">
        <translation>控制項 %1 不是這種控制項。</translation>
    </message>
    <message id="window.bad-check-value">
        <translation>核取方塊的值只能是 0、1 或 2，不能是 %1。</translation>
    </message>
    <message id="window.resolution-menu">
        <translation>常用解析度</translation>
    </message>
    <message id="window.this-screen">
        <translation>本機螢幕 %1</translation>
    </message>
    <message id="window.folder-not-shown">
        <translation>沒有檔案管理員能開啟這個資料夾，請自己開啟它：
%1</translation>
    </message>
    <message id="window.recent-files-section">
        <translation>最近開啟的檔案</translation>
    </message>
    <message id="window.restored">
        <translation>備份已還原！</translation>
    </message>
    <message id="window.out-of-sight">
        <translation>看不見：</translation>
    </message>
    <message id="window.out-of-sight-inert">
        <translation>在視窗下方，看不見：舊的任務設定，不改變設定檔。</translation>
    </message>
    <message id="window.out-of-sight-field">
        <translation>在視窗下方，看不見：檔案第 %1 位元組的數值，和其他數值一起儲存。</translation>
    </message>
    <message id="window.out-of-sight-minimap">
        <translation>在視窗下方，看不見：填 1 時，小地圖一直勾上。</translation>
    </message>
    <message id="window.out-of-sight-time-limit">
        <translation>在視窗下方，看不見：顯示檔案裡的時間限制，不改變檔案。</translation>
    </message>
    <!-- Tooltip lines that several settings share -->
    <message id="note.speed">
        <translation>1-10，數越大越快。</translation>
    </message>
    <message id="note.volume">
        <translation>0 是沒有聲音，數越大越響。</translation>
    </message>
    <message id="note.grayed">
        <translation>灰色：檔案裡這一項是 2，不算開也不算關，
儲存時原樣寫回；點一下就變成勾上。</translation>
    </message>
    <!-- The captions that follow the language -->
    <message id="caption.resolution">
        <translation>解析度</translation>
    </message>
    <message id="caption.shadow">
        <translation>陰影0-5</translation>
    </message>
    <message id="caption.mouse">
        <translation>滑鼠1-10</translation>
    </message>
    <message id="caption.hotkey">
        <translation>熱鍵1-10</translation>
    </message>
    <message id="caption.minimap">
        <translation>小地圖</translation>
    </message>
    <message id="caption.screen-shake">
        <translation>畫面抖動</translation>
    </message>
    <message id="caption.hw-cursor">
        <translation>HW CURSOR(不建議開啟)</translation>
    </message>
    <message id="caption.vblank">
        <translation>VBlank   (不建議開啟)</translation>
    </message>
    <message id="caption.music">
        <translation>音樂大小</translation>
    </message>
    <message id="caption.sound">
        <translation>音效大小</translation>
    </message>
    <message id="caption.fx">
        <translation>FX大小</translation>
    </message>
    <message id="caption.fx-on">
        <translation>FX開關</translation>
    </message>
    <message id="caption.sound-on">
        <translation>音效開關</translation>
    </message>
    <message id="caption.music-on">
        <translation>音樂開關</translation>
    </message>
    <message id="caption.game-option">
        <translation>遊戲設定</translation>
    </message>
    <message id="caption.open">
        <translation>開啟Cfg檔案</translation>
    </message>
    <message id="caption.save">
        <translation>儲存</translation>
    </message>
    <message id="caption.open-first">
        <translation>開啟cfg檔案</translation>
    </message>
    <!-- What each setting does, in its tooltip -->
    <message id="does.resolution-width">
        <translation>遊戲畫面的寬度（像素），X 左邊的數。</translation>
    </message>
    <message id="does.resolution-height">
        <translation>遊戲畫面的高度（像素），X 右邊的數。</translation>
    </message>
    <message id="does.shadow">
        <translation>遊戲裡陰影的精細程度，0-5，數越大越精細。</translation>
    </message>
    <message id="does.mouse">
        <translation>遊戲裡滑鼠的速度。</translation>
    </message>
    <message id="does.hotkey">
        <translation>遊戲裡鍵盤熱鍵的速度。</translation>
    </message>
    <message id="does.minimap">
        <translation>勾上時，遊戲畫面上顯示小地圖。</translation>
    </message>
    <message id="does.screen-shake">
        <translation>勾上時，遊戲畫面會抖動（比如爆炸時）。</translation>
    </message>
    <message id="does.hw-cursor">
        <translation>勾上時，由顯示卡畫滑鼠指標（硬體游標）。
標籤不建議開啟：有的電腦上指標會顯示不正常。</translation>
    </message>
    <message id="does.vblank">
        <translation>勾上時，畫面等顯示器重新整理再換（垂直同步），
不會撕裂，但可能變慢。標籤不建議開啟。</translation>
    </message>
    <message id="does.music">
        <translation>遊戲音樂的音量。</translation>
    </message>
    <message id="does.sound">
        <translation>遊戲音效的音量。</translation>
    </message>
    <message id="does.fx">
        <translation>遊戲 FX 聲音的音量。</translation>
    </message>
    <message id="does.fx-on">
        <translation>勾上時，遊戲播放 FX 聲音。</translation>
    </message>
    <message id="does.sound-on">
        <translation>勾上時，遊戲播放音效。</translation>
    </message>
    <message id="does.music-on">
        <translation>勾上時，遊戲播放音樂。</translation>
    </message>
    <!-- What a screen reader calls a box without a label -->
    <message id="spoken.resolution-height">
        <translation>解析度 X</translation>
    </message>
    <message id="spoken.unknown-28">
        <translation>未知數值</translation>
    </message>
    <!-- How a box names a field -->
    <message id="field.resolution-width">
        <translation>解析度（左邊的數）</translation>
    </message>
    <message id="field.resolution-height">
        <translation>解析度（右邊的數）</translation>
    </message>
    <message id="field.shadow">
        <translation>陰影</translation>
    </message>
    <message id="field.mouse">
        <translation>滑鼠</translation>
    </message>
    <message id="field.hotkey">
        <translation>熱鍵</translation>
    </message>
    <message id="field.minimap">
        <translation>小地圖</translation>
    </message>
    <message id="field.screen-shake">
        <translation>畫面抖動</translation>
    </message>
    <message id="field.hw-cursor">
        <translation>HW CURSOR</translation>
    </message>
    <message id="field.vblank">
        <translation>VBlank</translation>
    </message>
    <message id="field.unknown-28">
        <translation>未知數值</translation>
    </message>
    <message id="field.music">
        <translation>音樂大小</translation>
    </message>
    <message id="field.sound">
        <translation>音效大小</translation>
    </message>
    <message id="field.fx">
        <translation>FX大小</translation>
    </message>
    <message id="field.fx-on">
        <translation>FX開關</translation>
    </message>
    <message id="field.sound-on">
        <translation>音效開關</translation>
    </message>
    <message id="field.music-on">
        <translation>音樂開關</translation>
    </message>
    <!-- The language's own name, on its option -->
    <message id="language.name">
        <translation>繁體中文</translation>
    </message>
    <!-- A message box's buttons -->
    <message id="box.ok">
        <translation>確定</translation>
    </message>
    <message id="box.yes">
        <translation>是(&amp;Y)</translation>
    </message>
    <message id="box.no">
        <translation>否(&amp;N)</translation>
    </message>
</context>
</TS>
