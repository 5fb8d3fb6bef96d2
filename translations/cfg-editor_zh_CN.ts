<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <!-- The file layer's messages -->
    <message id="file.refused-cannot-read">
        <translation>无法读取文件！
%1</translation>
    </message>
    <message id="file.refused-too-short">
        <translation>文件长度太小！</translation>
    </message>
    <message id="file.refused-bad-switch-byte">
        <translation>文件第 %1 字节的开关值是 %2，只能是 0、1 或 2！</translation>
    </message>
    <message id="file.no-such-file">
        <translation>文件不存在。</translation>
    </message>
    <message id="file.link-loop">
        <translation>这是一圈互相指向的符号链接，找不到文件。</translation>
    </message>
    <message id="file.folder">
        <translation>这是一个文件夹，不是文件。</translation>
    </message>
    <message id="file.not-regular">
        <translation>这不是普通文件（而是管道、套接字、设备之类），无法读取。</translation>
    </message>
    <message id="file.too-large">
        <translation>文件太大，无法读入。</translation>
    </message>
    <message id="file.too-large-sized">
        <translation>文件太大，无法读入（%1 字节）。</translation>
    </message>
    <message id="file.cannot-open">
        <translation>无法打开文件：%1</translation>
    </message>
    <message id="file.cannot-open-for-writing">
        <translation>无法打开文件写入：%1</translation>
    </message>
    <message id="file.read-failed">
        <translation>读取文件时出错：%1</translation>
    </message>
    <message id="file.wrote-only">
        <translation>只写入了 %1 / %2 个字节：%3</translation>
    </message>
    <message id="file.cannot-cut">
        <translation>无法把文件截短到 %1 个字节：%2</translation>
    </message>
    <message id="file.not-flushed">
        <translation>写入的内容没能存到磁盘上：%1</translation>
    </message>
    <message id="file.close-failed">
        <translation>已保存，写入的内容也已存到磁盘上，但关闭文件时出错：%1</translation>
    </message>
    <message id="file.created-not-removed">
        <translation>%1
这次保存新建的文件也没能删掉：%2</translation>
    </message>
    <message id="file.cannot-compare">
        <translation>%1
无法读取文件，不能确认它是否被改动：%2</translation>
    </message>
    <message id="file.locked">
        <translation>另一个程序正在保存这个文件，等了 %1 秒也没有等到它保存完。</translation>
    </message>
    <message id="file.file-is-its-backup">
        <translation>这个文件和它的备份 %1 是同一个文件（链接），写入它就会改掉唯一的副本，所以什么也没有写入。</translation>
    </message>
    <message id="file.shrank-during-save">
        <translation>保存时另一个程序把这个文件改短了，只剩 %1 个字节（字段需要 %2 个字节），什么也没有写入。</translation>
    </message>
    <message id="file.too-short-on-disk">
        <translation>这个文件已被改短，只有 %1 个字节，放不下编辑器的数值（需要 %2 个字节）。</translation>
    </message>
    <message id="file.backup-folder">
        <translation>备份的位置是一个文件夹。</translation>
    </message>
    <message id="file.backup-not-committed">
        <translation>无法把旧内容存为备份 %1：%2</translation>
    </message>
    <message id="file.left-over-not-settled">
        <translation>上次被中断的保存留下了 %1，无法把它收拾好（它可能是 %2 要用的备份）：%3</translation>
    </message>
    <message id="file.side-file-not-a-file">
        <translation>%1 不是普通文件。</translation>
    </message>
    <message id="file.folder-not-flushed">
        <translation>已保存，但备份在文件夹里的位置可能还没有写到磁盘上：%1</translation>
    </message>
    <message id="file.no-backup-to-restore">
        <translation>没有可以恢复的备份：%1 不存在。</translation>
    </message>
    <message id="file.backup-not-regular">
        <translation>备份 %1 不是普通文件（而是文件夹、链接之类），不能用来恢复。</translation>
    </message>
    <message id="file.backup-not-usable">
        <translation>备份 %1 不能用来恢复：%2</translation>
    </message>
    <message id="file.no-byte">
        <translation>文件只有 %1 个字节，没有第 %2 字节。</translation>
    </message>
    <message id="file.name-not-in-encoding">
        <translation>文件名“%1”不是 UTF-8 编码，无法原样使用；请先把文件改名</translation>
    </message>
    <message id="file.not-put-back">
        <translation>%1
文件没能恢复原样；它原来的内容保存在 %2，下次保存或恢复时会把它放回文件，或者存为备份。</translation>
    </message>
    <message id="file.not-put-back-without-copy">
        <translation>%1
文件没能恢复原样，里面可能有一部分新内容。</translation>
    </message>
    <message id="file.not-as-it-was-after-all">
        <translation>写回之后，文件仍然和原来不一样。</translation>
    </message>
    <message id="file.backup-of-another">
        <translation>备份 %1 属于另一个用户，编辑器不会替换它。</translation>
    </message>
    <message id="file.backup-name-too-long">
        <translation>文件名太长，加上“.bak”就超出了文件夹允许的 %1 字节。</translation>
    </message>
    <message id="file.journal-places-taken">
        <translation>备份用的临时文件的位置（%1 和它旁边的几个）都被别的文件占着。</translation>
    </message>
    <message id="file.being-written">
        <translation>另一个程序（多半是游戏）正在写这个文件，等了 %1 秒它还在变；请等它写完再试。</translation>
    </message>
    <message id="file.settled-finished">
        <translation>开始之前，先完成了上次被中断的保存：%1 现在是那次保存之前的文件。</translation>
    </message>
    <message id="file.settled-undone">
        <translation>开始之前，先撤回了上次只写了一半就被中断的保存：文件恢复成了那次保存之前的样子。</translation>
    </message>
    <message id="file.mode-not-shared">
        <translation>已保存，但备份没能得到文件的权限（%1），现在只有你自己能读写它。</translation>
    </message>
    <message id="file.out-of-memory">
        <translation>内存不够，做不完这一步。</translation>
    </message>
    <!-- Why a value cannot be stored -->
    <message id="codec.out-of-range">
        <translation>%1 超出了 -2147483648 到 2147483647 的范围。</translation>
    </message>
    <message id="codec.negative-byte">
        <translation>负数 %1 无法存成字节（只有 16777216 的倍数可以）。</translation>
    </message>
    <message id="codec.not-a-number">
        <translation>不是一个数。</translation>
    </message>
    <!-- The run-time errors' names -->
    <message id="error.run-time-error">
        <translation>运行时错误 '%1'：%2</translation>
    </message>
    <message id="error.overflow">
        <translation>溢出</translation>
    </message>
    <message id="error.subscript-out-of-range">
        <translation>下标越界</translation>
    </message>
    <message id="error.invalid-property-value">
        <translation>无效的属性值</translation>
    </message>
    <message id="error.missing-array-element">
        <translation>控件数组元素不存在</translation>
    </message>
    <message id="error.file-error">
        <translation>文件读写错误</translation>
    </message>
    <!-- The command line -->
    <message id="command.hint">
        <translation>%1（cfg-editor --help 列出所有选项）</translation>
    </message>
    <message id="command.file-missing">
        <translation>没有给出 FILE</translation>
    </message>
    <message id="command.one-file-only">
        <translation>只能给一个 FILE，而不是 %1 个：%2</translation>
    </message>
    <message id="command.window-one-file">
        <translation>窗口只能打开一个 FILE，而不是 %1 个</translation>
    </message>
    <message id="command.one-command">
        <translation>%1 只能用其中一个</translation>
    </message>
    <message id="command.no-backup-alone">
        <translation>--no-backup 只能和 --set 一起用</translation>
    </message>
    <message id="command.expected-assignment">
        <translation>--set %1：应当写成 NAME=VALUE</translation>
    </message>
    <message id="command.no-such-field">
        <translation>--set %1：没有叫“%2”的字段；字段有 %3</translation>
    </message>
    <message id="command.set-twice">
        <translation>--set %1：%2 设了两次</translation>
    </message>
    <message id="command.not-a-switch">
        <translation>--set %1：开关只能是 0（关）、1（开）或 2（灰）</translation>
    </message>
    <message id="command.not-a-number">
        <translation>--set %1：这不是一个完整的数（数字，可带正负号、一个小数点和指数）</translation>
    </message>
    <message id="command.cannot-store">
        <translation>--set %1：这个值无法保存：%2</translation>
    </message>
    <message id="command.backup-failed">
        <translation>无法写入备份 %1：%2；什么也没有保存（--no-backup 可以不备份直接保存）</translation>
    </message>
    <message id="command.restore-backup-failed">
        <translation>无法把文件现在的内容存为备份 %1：%2；什么也没有恢复</translation>
    </message>
    <message id="command.cannot-write">
        <translation>无法写入文件：%1</translation>
    </message>
    <message id="command.cannot-print">
        <translation>无法写到标准输出：%1</translation>
    </message>
    <message id="command.description">
        <translation>修改游戏的二进制设置文件（*.cfg）里的分辨率、音量和开关设置。

  cfg-editor [FILE]                    打开窗口；给出 FILE 时直接打开这个文件，不再询问
  cfg-editor --print [--json] FILE     打印十六个字段
  cfg-editor --set NAME=VALUE... [--no-backup] FILE
                                       修改字段并就地保存 FILE
  cfg-editor --restore FILE            恢复 FILE.bak（并把 FILE 存为 FILE.bak）

这些命令不需要显示器，也不打开窗口。</translation>
    </message>
    <message id="command.print-option">
        <translation>打印 FILE 的十六个字段，每行一个 NAME=VALUE。</translation>
    </message>
    <message id="command.json-option">
        <translation>改为把字段打印成一个 JSON 对象（有没有 --print 都行）。</translation>
    </message>
    <message id="command.set-option">
        <translation>把字段 NAME 改为 VALUE，先把 FILE 复制为 FILE.bak，再就地保存 FILE。每个字段给一次 --set；VALUE 按窗口读取输入框的规则来读。</translation>
    </message>
    <message id="command.no-backup-option">
        <translation>与 --set 一起用：不写 FILE.bak 直接保存。</translation>
    </message>
    <message id="command.restore-option">
        <translation>把 FILE.bak 就地放回 FILE，并把 FILE 原来的内容留作新的 FILE.bak：再来一次 --restore 就撤销了第一次。</translation>
    </message>
    <message id="command.help-option">
        <translation>显示本帮助后退出。</translation>
    </message>
    <message id="command.version-option">
        <translation>显示版本后退出。</translation>
    </message>
    <message id="command.file-argument">
        <translation>设置文件。</translation>
    </message>
    <message id="command.fields-heading">
        <translation>
字段（--set 用的 NAME，与 --print 显示的一样）：
</translation>
    </message>
    <message id="command.switch-field">
        <translation>开关：0 关，1 开，2 灰</translation>
    </message>
    <message id="command.number-field-of-a-byte">
        <translation>数，%1 个字节</translation>
    </message>
    <message id="command.number-field-of-bytes">
        <translation>数，%1 个字节</translation>
    </message>
    <message id="command.field-row">
        <translation>%1（第 %2 字节）</translation>
    </message>
    <message id="command.help-tail">
        <translation>
VALUE 要是一个完整的数，按窗口读取输入框的规则来读：可以有空格、全角数字、正负号、一个小数点和指数；超出字段宽度的数会按宽度回绕。开关是 0、1 或 2。

--set 第一次写入 FILE 之前，会把 FILE 复制为旁边的 FILE.bak；要撤销修改，运行 --restore FILE。

退出状态：%1 完成，%2 文件无法读取、使用或写入，%3 命令行有误。状态不是 %1 时什么也不写入。
</translation>
    </message>
    <message id="command.no-display">
        <translation>窗口需要图形界面（X11 或 Wayland），但没有可以打开的显示；不开窗口时请用 --print 查看、--set 修改（cfg-editor --help 列出所有选项）</translation>
    </message>
    <message id="command.usage-line">
        <translation>用法：cfg-editor [选项] [FILE]</translation>
    </message>
    <message id="command.options-heading">
        <translation>选项：</translation>
    </message>
    <message id="command.arguments-heading">
        <translation>参数：</translation>
    </message>
    <message id="command.unknown-option">
        <translation>没有“%1”这个选项</translation>
    </message>
    <message id="command.unknown-options">
        <translation>没有这些选项：%1</translation>
    </message>
    <message id="command.missing-value">
        <translation>“%1”后面缺少值</translation>
    </message>
    <message id="command.unexpected-value">
        <translation>“%1”后面不能带值</translation>
    </message>
    <message id="command.cannot-start-window">
        <translation>无法启动窗口程序 %1：%2</translation>
    </message>
    <message id="command.missing-library">
        <translation>窗口需要系统库 %1，但系统里没有：请先安装 Debian 软件包 %2（或其他发行版里提供它的软件包），再启动编辑器；不开窗口时 --print 和 --set 不需要它</translation>
    </message>
    <!-- The window's title, boxes, status line and menus -->
    <message id="window.window-title">
        <translation>分辨率及游戏设置编辑器-Steam版</translation>
    </message>
    <message id="window.credit-line">
        <translation>%1 · 自由软件 · 修改前请备份</translation>
    </message>
    <message id="window.credit-name">
        <translation>说明</translation>
    </message>
    <message id="window.status-warning">
        <translation>本程序会直接保存，请注意备份！</translation>
    </message>
    <message id="window.saved">
        <translation>保存完毕！</translation>
    </message>
    <message id="window.start-warning">
        <translation>注意~此功能将改变游戏设置数据~请注意备份~</translation>
    </message>
    <message id="window.already-running">
        <translation>程序已经运行！</translation>
    </message>
    <message id="window.already-running-title">
        <translation>凸 -_- 凸</translation>
    </message>
    <message id="window.dialog-title">
        <translation>选择要打开的cfg文件！</translation>
    </message>
    <message id="window.dialog-filter">
        <translation>cfg文件(*.cfg)|*.cfg</translation>
    </message>
    <message id="window.refused-title">
        <translation>程序终止</translation>
    </message>
    <message id="window.save-failed-title">
        <translation>保存失败</translation>
    </message>
    <message id="window.cannot-store">
        <translation>“%1”的值“%2”无法保存：%3
文件没有改动。</translation>
    </message>
    <message id="window.not-saved">
        <translation>文件没有保存成功！
%1</translation>
    </message>
    <message id="window.changed-on-disk-title">
        <translation>文件已被改动</translation>
    </message>
    <message id="window.changed-on-disk">
        <translation>打开之后，这个文件已被其他程序改动过：
%1

要用编辑器里的数值覆盖它吗？
选“否”则什么也不写入，编辑器里的改动都保留。</translation>
    </message>
    <message id="window.backup-failed-title">
        <translation>无法备份</translation>
    </message>
    <message id="window.backup-failed">
        <translation>无法写入备份文件：
%1
%2

要不备份直接保存吗？
选“否”则什么也不写入，编辑器里的改动都保留。</translation>
    </message>
    <message id="window.virtual-store-title">
        <translation>Windows 保存的副本</translation>
    </message>
    <message id="window.virtual-store-question">
        <translation>Windows 为这个文件另存了一份副本，游戏读取的可能是那份副本，而不是这个文件：
选中的文件：%1
副本：%2

要打开副本吗？选“否”则打开选中的文件。</translation>
    </message>
    <message id="window.protected-folder-hint">
        <translation>

这个文件在 %1 里，写入这个文件夹需要管理员权限：可以用管理员身份运行编辑器，也可以把游戏文件夹移出 %1。</translation>
    </message>
    <message id="window.path-menu-tip">
        <translation>右键单击路径：恢复备份，或打开文件所在的文件夹。</translation>
    </message>
    <message id="window.restore-item">
        <translation>恢复备份（%1）</translation>
    </message>
    <message id="window.no-backup-item">
        <translation>恢复备份（还没有备份）</translation>
    </message>
    <message id="window.open-folder-item">
        <translation>打开所在文件夹</translation>
    </message>
    <message id="window.restore-title">
        <translation>恢复备份</translation>
    </message>
    <message id="window.restore-question">
        <translation>要用备份恢复这个文件吗？
%1
备份：%2（%3）

文件现在的内容会成为新的备份，再恢复一次就能撤销。
编辑器里没有保存的改动会丢掉。</translation>
    </message>
    <message id="window.not-restored">
        <translation>没有恢复备份！
%1</translation>
    </message>
    <message id="window.time-limit-title">
        <translation>时间限制</translation>
    </message>
    <message id="window.no-time-limit">
        <translation>无法显示时间限制：
%1</translation>
    </message>
    <message id="window.no-time-limit-minutes">
        <translation>文件只有 %1 个字节，没有时间限制（第 %2 字节）。</translation>
    </message>
    <message id="window.no-time-limit-outcome">
        <translation>文件只有 %1 个字节，没有时间限制的结果（第 %2 字节）。</translation>
    </message>
    <message id="window.bad-time-limit-outcome">
        <translation>文件第 %1 字节是 %2，时间限制的结果只能是 0、1 或 2。</translation>
    </message>
    <message id="window.no-such-control">
        <translation>窗口上没有控件 %1。</translation>
    </message>
    <message id="window.wrong-kind-of-control">
        <translation>控件 %1 不是这种控件。</translation>
    </message>
    <message id="window.bad-check-value">
        <translation>复选框的值只能是 0、1 或 2，不能是 %1。</translation>
    </message>
    <message id="window.resolution-menu">
        <translation>常用分辨率</translation>
    </message>
    <message id="window.this-screen">
        <translation>本机屏幕 %1</translation>
    </message>
    <message id="window.folder-not-shown">
        <translation>没有文件管理器能打开这个文件夹，请自己打开它：
%1</translation>
    </message>
    <message id="window.recent-files-section">
        <translation>最近打开的文件</translation>
    </message>
    <message id="window.restored">
        <translation>备份已恢复！</translation>
    </message>
    <message id="window.out-of-sight">
        <translation>看不见：</translation>
    </message>
    <message id="window.out-of-sight-inert">
        <translation>在窗口下方，看不见：旧的任务设置，不改变设置文件。</translation>
    </message>
    <message id="window.out-of-sight-field">
        <translation>在窗口下方，看不见：文件第 %1 字节的数值，和其他数值一起保存。</translation>
    </message>
    <message id="window.out-of-sight-minimap">
        <translation>在窗口下方，看不见：填 1 时，缩略地图一直勾上。</translation>
    </message>
    <message id="window.out-of-sight-time-limit">
        <translation>在窗口下方，看不见：显示文件里的时间限制，不改变文件。</translation>
    </message>
    <!-- Tooltip lines that several settings share -->
    <message id="note.speed">
        <translation>1-10，数越大越快。</translation>
    </message>
    <message id="note.volume">
        <translation>0 是没有声音，数越大越响。</translation>
    </message>
    <message id="note.grayed">
        <translation>灰色：文件里这一项是 2，不算开也不算关，
保存时原样写回；点一下就变成勾上。</translation>
    </message>
    <!-- The captions that follow the language -->
    <message id="caption.resolution">
        <translation>分辨率</translation>
    </message>
    <message id="caption.shadow">
        <translation>阴影0-5</translation>
    </message>
    <message id="caption.mouse">
        <translation>鼠标1-10</translation>
    </message>
    <message id="caption.hotkey">
        <translation>热键1-10</translation>
    </message>
    <message id="caption.minimap">
        <translation>缩略地图</translation>
    </message>
    <message id="caption.screen-shake">
        <translation>画面抖动</translation>
    </message>
    <message id="caption.hw-cursor">
        <translation>HW CURSOR(不建议开启)</translation>
    </message>
    <message id="caption.vblank">
        <translation>VBlank   (不建议开启)</translation>
    </message>
    <message id="caption.music">
        <translation>音乐大小</translation>
    </message>
    <message id="caption.sound">
        <translation>音效大小</translation>
    </message>
    <message id="caption.fx">
        <translation>FX大小</translation>
    </message>
    <message id="caption.fx-on">
        <translation>FX开关</translation>
    </message>
    <message id="caption.sound-on">
        <translation>音效开关</translation>
    </message>
    <message id="caption.music-on">
        <translation>音乐开关</translation>
    </message>
    <message id="caption.game-option">
        <translation>游戏设置</translation>
    </message>
    <message id="caption.open">
        <translation>打开Cfg文件</translation>
    </message>
    <message id="caption.save">
        <translation>保存</translation>
    </message>
    <message id="caption.open-first">
        <translation>打开cfg文件</translation>
    </message>
    <!-- What each setting does, in its tooltip -->
    <message id="does.resolution-width">
        <translation>游戏画面的宽度（像素），X 左边的数。</translation>
    </message>
    <message id="does.resolution-height">
        <translation>游戏画面的高度（像素），X 右边的数。</translation>
    </message>
    <message id="does.shadow">
        <translation>游戏里阴影的精细程度，0-5，数越大越精细。</translation>
    </message>
    <message id="does.mouse">
        <translation>游戏里鼠标的速度。</translation>
    </message>
    <message id="does.hotkey">
        <translation>游戏里键盘热键的速度。</translation>
    </message>
    <message id="does.minimap">
        <translation>勾上时，游戏画面上显示缩略地图。</translation>
    </message>
    <message id="does.screen-shake">
        <translation>勾上时，游戏画面会抖动（比如爆炸时）。</translation>
    </message>
    <message id="does.hw-cursor">
        <translation>勾上时，由显卡画鼠标指针（硬件光标）。
标签不建议开启：有的电脑上指针会显示不正常。</translation>
    </message>
    <message id="does.vblank">
        <translation>勾上时，画面等显示器刷新再换（垂直同步），
不会撕裂，但可能变慢。标签不建议开启。</translation>
    </message>
    <message id="does.music">
        <translation>游戏音乐的音量。</translation>
    </message>
    <message id="does.sound">
        <translation>游戏音效的音量。</translation>
    </message>
    <message id="does.fx">
        <translation>游戏 FX 声音的音量。</translation>
    </message>
    <message id="does.fx-on">
        <translation>勾上时，游戏播放 FX 声音。</translation>
    </message>
    <message id="does.sound-on">
        <translation>勾上时，游戏播放音效。</translation>
    </message>
    <message id="does.music-on">
        <translation>勾上时，游戏播放音乐。</translation>
    </message>
    <!-- What a screen reader calls a box without a label -->
    <message id="spoken.resolution-height">
        <translation>分辨率 X</translation>
    </message>
    <message id="spoken.unknown-28">
        <translation>未知数值</translation>
    </message>
    <!-- How a box names a field -->
    <message id="field.resolution-width">
        <translation>分辨率（左边的数）</translation>
    </message>
    <message id="field.resolution-height">
        <translation>分辨率（右边的数）</translation>
    </message>
    <message id="field.shadow">
        <translation>阴影</translation>
    </message>
    <message id="field.mouse">
        <translation>鼠标</translation>
    </message>
    <message id="field.hotkey">
        <translation>热键</translation>
    </message>
    <message id="field.minimap">
        <translation>缩略地图</translation>
    </message>
    <message id="field.screen-shake">
        <translation>画面抖动</translation>
    </message>
    <message id="field.hw-cursor">
        <translation>HW CURSOR</translation>
    </message>
    <message id="field.vblank">
        <translation>VBlank</translation>
    </message>
    <message id="field.unknown-28">
        <translation>未知数值</translation>
    </message>
    <message id="field.music">
        <translation>音乐大小</translation>
    </message>
    <message id="field.sound">
        <translation>音效大小</translation>
    </message>
    <message id="field.fx">
        <translation>FX大小</translation>
    </message>
    <message id="field.fx-on">
        <translation>FX开关</translation>
    </message>
    <message id="field.sound-on">
        <translation>音效开关</translation>
    </message>
    <message id="field.music-on">
        <translation>音乐开关</translation>
    </message>
    <!-- The language's own name, on its option -->
    <message id="language.name">
        <translation>简体中文</translation>
    </message>
    <!-- A message box's buttons -->
    <message id="box.ok">
        <translation>确定</translation>
    </message>
    <message id="box.yes">
        <translation>是(&amp;Y)</translation>
    </message>
    <message id="box.no">
        <translation>否(&amp;N)</translation>
    </message>
</context>
</TS>
