<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>关于QX-914B对讲机编程软件</source>
        <translation>About QX-914B Radio Programming Software</translation>
    </message>
    <message>
        <source>QX-914B对讲机编程软件</source>
        <translation>QX-914B Radio Programming</translation>
    </message>
    <message>
        <source>版本: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>发布日期:  2004 . 6</source>
        <translation>Release date:  2004 . 6</translation>
    </message>
    <message>
        <source>版权所有 © 泽尔托通信设备有限公司</source>
        <translation>Copyright © Zelto Co., Ltd.</translation>
    </message>
    <message>
        <source>泽尔托通信设备有限公司</source>
        <translation>Zelto Communication Equipment Co., Ltd.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AlignmentLoginTool</name>
    <message>
        <source>no %1 given; nothing changed</source>
        <translation>no %1 given; nothing changed</translation>
    </message>
    <message>
        <source>the %1 is longer than %2 bytes; nothing changed</source>
        <translation>the %1 is longer than %2 bytes; nothing changed</translation>
    </message>
    <message>
        <source>the %1 holds a NUL byte; nothing changed</source>
        <translation>the %1 holds a NUL byte; nothing changed</translation>
    </message>
    <message>
        <source>Alignment login user name [%1]: </source>
        <translation>Alignment login user name [%1]: </translation>
    </message>
    <message>
        <source>user name</source>
        <translation>user name</translation>
    </message>
    <message>
        <source>New password: </source>
        <translation>New password: </translation>
    </message>
    <message>
        <source>password</source>
        <translation>password</translation>
    </message>
    <message>
        <source>Repeat the new password: </source>
        <translation>Repeat the new password: </translation>
    </message>
    <message>
        <source>repeated password</source>
        <translation>repeated password</translation>
    </message>
    <message>
        <source>the two passwords differ; nothing changed</source>
        <translation>the two passwords differ; nothing changed</translation>
    </message>
    <message>
        <source>the password must not be empty; nothing changed</source>
        <translation>the password must not be empty; nothing changed</translation>
    </message>
    <message>
        <source>Alignment login for user &quot;%1&quot; saved to %2
</source>
        <translation>Alignment login for user &quot;%1&quot; saved to %2
</translation>
    </message>
</context>
<context>
    <name>AlignmentSession</name>
    <message>
        <source>系统信息</source>
        <translation>System Information</translation>
    </message>
    <message>
        <source>连接错误,请退出!</source>
        <translation>Connection error, please close this window!</translation>
    </message>
    <message>
        <source>连接错误，请退出!</source>
        <translation>Connection error, please close this window!</translation>
    </message>
    <message>
        <source>连接错误!</source>
        <translation>Connection error!</translation>
    </message>
    <message>
        <source>请调整VR2使发射频率误差在+/-100HZ</source>
        <translation>Adjust VR2 until the transmit frequency is within +/-100 Hz</translation>
    </message>
    <message>
        <source>按回车键进入调整功率</source>
        <translation>Press Enter to adjust the power</translation>
    </message>
    <message>
        <source>调整功率(按左箭头按键减小,按右箭头按键增大)</source>
        <translation>Adjust the power (Left/Right arrow: down/up)</translation>
    </message>
    <message>
        <source>按回车键进入调整电池</source>
        <translation>Press Enter to adjust the battery</translation>
    </message>
    <message>
        <source>调整电池(按左箭头按键减小,按右箭头按键增大)</source>
        <translation>Adjust the battery (Left/Right arrow: down/up)</translation>
    </message>
    <message>
        <source>按回车键进入调整SQL</source>
        <translation>Press Enter to adjust the squelch</translation>
    </message>
    <message>
        <source>调整SQL(按左箭头按键减小,按右箭头按键增大)</source>
        <translation>Adjust the squelch (Left/Right arrow: down/up)</translation>
    </message>
    <message>
        <source>按回车键保存数据</source>
        <translation>Press Enter to store the value</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Data:</translation>
    </message>
</context>
<context>
    <name>AlignmentWindow</name>
    <message>
        <source>测试模式</source>
        <translation>Test Mode</translation>
    </message>
    <message>
        <source>调整选项</source>
        <translation>Adjustments</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>调整功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>调整电池</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>调整SQL</source>
        <translation>Squelch</translation>
    </message>
</context>
<context>
    <name>AllowList</name>
    <message>
        <source>&quot;%1&quot; 不是 CTCSS 亚音（如 67.0）或 DCS 码（如 D023N）</source>
        <translation>&quot;%1&quot; is neither a CTCSS tone (such as 67.0) nor a DCS code (such as D023N)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不是以 MHz 为单位的频率或频率范围（如 400.125 或 400-410）</source>
        <translation>&quot;%1&quot; is not a frequency or a range of frequencies in MHz (such as 400.125 or 400-410)</translation>
    </message>
    <message>
        <source>范围 &quot;%1&quot; 的下限大于上限</source>
        <translation>the range &quot;%1&quot; starts above its end</translation>
    </message>
    <message>
        <source>接收频率</source>
        <translation>receive frequencies</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>transmit frequencies</translation>
    </message>
    <message>
        <source>亚音</source>
        <translation>tones</translation>
    </message>
    <message>
        <source>文件远大于允许清单（%1 字节）</source>
        <translation>the file is far larger than an allow list (%1 bytes)</translation>
    </message>
    <message>
        <source>文件不是 UTF-8 编码的文本</source>
        <translation>the file is not UTF-8 text</translation>
    </message>
    <message>
        <source>这一行超过 %1 个字符</source>
        <translation>the line is longer than %1 characters</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不是 rx、tx、freq 或 tone</source>
        <translation>&quot;%1&quot; is not rx, tx, freq or tone</translation>
    </message>
    <message>
        <source>%1 后面缺少值</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>允许清单超过 %1 项</source>
        <translation>the allow list has more than %1 entries</translation>
    </message>
    <message>
        <source>第 %1 行: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>%1 等 %2 行</source>
        <translation>%1 and more, %2 lines in all</translation>
    </message>
    <message>
        <source>不在 %1 允许的%2内（第 %3 行）</source>
        <translation>outside the %2 that %1 allows (line %3)</translation>
    </message>
    <message>
        <source>对讲机收到的是 %1，%2</source>
        <translation>the radio gets %1, %2</translation>
    </message>
    <message>
        <source>(空白)</source>
        <translation>(blank)</translation>
    </message>
    <message>
        <source>允许列表中没有任何条目</source>
        <translation>the allow list has no entry</translation>
    </message>
</context>
<context>
    <name>ChannelChanges</name>
    <message>
        <source>信道步进</source>
        <translation>channel grid</translation>
    </message>
    <message>
        <source>亚音的标准写法</source>
        <translation>the tone&apos;s standard form</translation>
    </message>
    <message>
        <source>没有给出亚音</source>
        <translation>no tone given</translation>
    </message>
    <message>
        <source>空白即不勾选</source>
        <translation>blank is not ticked</translation>
    </message>
    <message>
        <source>没有接收频率，信道为空</source>
        <translation>no receive frequency: the channel is empty</translation>
    </message>
    <message>
        <source>没有发射频率</source>
        <translation>no transmit frequency</translation>
    </message>
    <message>
        <source>信道编辑器的规则</source>
        <translation>the channel editor&apos;s rules</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>blank</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 存为 %2（%3）</source>
        <translation>&quot;%1&quot; stored as %2 (%3)</translation>
    </message>
</context>
<context>
    <name>ChannelCsv</name>
    <message>
        <source>引号没有闭合</source>
        <translation>a quote is left open</translation>
    </message>
    <message>
        <source>单元格的右引号后面还有文字</source>
        <translation>text after the closing quote of a cell</translation>
    </message>
    <message>
        <source>不以引号开头的单元格中有引号</source>
        <translation>a quote inside a cell that does not start with one</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不是以 MHz 为单位的频率</source>
        <translation>&quot;%1&quot; is not a frequency in MHz</translation>
    </message>
    <message>
        <source>%1 的小数超过五位</source>
        <translation>%1 has more than five decimals</translation>
    </message>
    <message>
        <source>%1 超过 9 个字符</source>
        <translation>%1 is longer than 9 characters</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不在亚音列表中</source>
        <translation>&quot;%1&quot; is not in the tone list</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不是 Yes、No 或空白</source>
        <translation>&quot;%1&quot; is not Yes, No or blank</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不是 Yes 或 No</source>
        <translation>&quot;%1&quot; is not Yes or No</translation>
    </message>
    <message>
        <source>第 %1 行</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>，第 %1 列</source>
        <translation>, column %1</translation>
    </message>
    <message>
        <source>文件远大于信道表（%1 字节）</source>
        <translation>the file is far larger than a channel table (%1 bytes)</translation>
    </message>
    <message>
        <source>文件不是 UTF-8、带字节序标记的 UTF-16 或 GBK 编码的文本</source>
        <translation>the file is not text in UTF-8, in UTF-16 with a byte-order mark or in GBK</translation>
    </message>
    <message>
        <source>信道行超过 %1 行</source>
        <translation>more than %1 channel rows</translation>
    </message>
    <message>
        <source>缺少单元格：这一行只有 %1 个，应有 %2 个</source>
        <translation>missing cell: the row has %1 of %2 cells</translation>
    </message>
    <message>
        <source>多出单元格：这一行有 %1 个，应有 %2 个</source>
        <translation>extra cell: the row has %1 cells, not %2</translation>
    </message>
    <message>
        <source>这里应为 %2，却是 &quot;%1&quot;</source>
        <translation>&quot;%1&quot; where %2 is expected</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>表格在 %1 个信道行后就结束了，应有 %2 行</source>
        <translation>the table ends after %1 channel rows; %2 are needed</translation>
    </message>
    <message>
        <source>只有 CH01 到 CH15 能扫描；这个单元格应为空白</source>
        <translation>only CH01 to CH15 can be scanned; leave the cell blank</translation>
    </message>
    <message>
        <source>文件远大于信道列表（%1 字节）</source>
        <translation>the file is far larger than a channel list (%1 bytes)</translation>
    </message>
    <message>
        <source>Excel (.xlsx) 或 OpenDocument (.ods) 工作簿</source>
        <translation>an Excel (.xlsx) or OpenDocument (.ods) workbook</translation>
    </message>
    <message>
        <source>Excel 97-2003 (.xls) 工作簿</source>
        <translation>an Excel 97-2003 (.xls) workbook</translation>
    </message>
    <message>
        <source>这是 %1，不是 CSV 文件：请在电子表格程序中用“另存为”存成 CSV（UTF-8 或 GBK），再导入那个文件</source>
        <translation>this is %1, not a CSV file: use &quot;Save As&quot; in the spreadsheet program to save it as CSV (UTF-8 or GBK), then import that file</translation>
    </message>
    <message>
        <source>分号</source>
        <translation>semicolons</translation>
    </message>
    <message>
        <source>制表符</source>
        <translation>tabs</translation>
    </message>
    <message>
        <source>逗号</source>
        <translation>commas</translation>
    </message>
    <message>
        <source>标题行是 &quot;%1&quot;（分隔符为%2），不是已知的格式：应为本程序的信道表 &quot;%3&quot;，或含 Location 和 Frequency 列的通用格式信道列表</source>
        <translation>the heading is &quot;%1&quot; (separated by %2), which is no known layout: expected this program&apos;s channel table &quot;%3&quot; or a channel list in the generic layout with Location and Frequency columns</translation>
    </message>
    <message>
        <source>%1 不在频段 %2 内；--skip-out-of-band 略过这样的行</source>
        <translation>%1 is outside the band %2; --skip-out-of-band leaves such rows out</translation>
    </message>
    <message>
        <source>这一行有 %1 个单元格，超过 %2 个：不是信道表</source>
        <translation>this row has %1 cells, more than %2: not a channel table</translation>
    </message>
</context>
<context>
    <name>ChannelCsvImport</name>
    <message>
        <source>基础文件中“%1”是关闭的，扫描列表不能改变</source>
        <translation>&quot;%1&quot; is off in the base file, so the scan list cannot change</translation>
    </message>
    <message>
        <source>没有接收频率的信道不能扫描</source>
        <translation>a channel without a receive frequency cannot be scanned</translation>
    </message>
</context>
<context>
    <name>ChannelEditor</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>请注意，接受频率值不在频段内？</source>
        <translation>Note: the receive frequency is outside the band.</translation>
    </message>
    <message>
        <source>请注意，发射频率值不在频段内？</source>
        <translation>Note: the transmit frequency is outside the band.</translation>
    </message>
    <message>
        <source>请注意，接受频率值不能为零？</source>
        <translation>Note: the receive frequency must not be empty.</translation>
    </message>
</context>
<context>
    <name>ChannelFrames</name>
    <message>
        <source>信道编辑</source>
        <translation>Channel Editor</translation>
    </message>
    <message>
        <source>接受</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>频率MHz：</source>
        <translation>Freq MHz:</translation>
    </message>
    <message>
        <source>接收亚音：</source>
        <translation>RX tone:</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Transmit</translation>
    </message>
    <message>
        <source>发射亚音：</source>
        <translation>TX tone:</translation>
    </message>
    <message>
        <source>繁忙锁定</source>
        <translation>Busy lock</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>SHIFT</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>信道参数</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>测试信道参数</source>
        <translation>Test Channels</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>注意: %1</source>
        <translation>note: %1</translation>
    </message>
    <message>
        <source>没有发现问题</source>
        <translation>no findings</translation>
    </message>
    <message>
        <source>1 处问题</source>
        <translation>1 finding</translation>
    </message>
    <message>
        <source>%1 处问题</source>
        <translation>%1 findings</translation>
    </message>
    <message>
        <source>1 处注意</source>
        <translation>1 note</translation>
    </message>
    <message>
        <source>%1 处注意</source>
        <translation>%1 notes</translation>
    </message>
    <message>
        <source>；其中 %1 处对讲机不能照原样保存，write 会拒绝此文件</source>
        <translation>; the radio cannot hold %1 as written, so write refuses the file</translation>
    </message>
    <message>
        <source>；%1 处不在允许清单内，write --allow 会拒绝此文件</source>
        <translation>; %1 outside the allow list, so write --allow refuses the file</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>0级</source>
        <translation>Level 0</translation>
    </message>
    <message>
        <source>1级</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>2级</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>3级</source>
        <translation>Level 3</translation>
    </message>
    <message>
        <source>4级</source>
        <translation>Level 4</translation>
    </message>
    <message>
        <source>5级</source>
        <translation>Level 5</translation>
    </message>
    <message>
        <source>6级</source>
        <translation>Level 6</translation>
    </message>
    <message>
        <source>7级</source>
        <translation>Level 7</translation>
    </message>
    <message>
        <source>8级</source>
        <translation>Level 8</translation>
    </message>
    <message>
        <source>9级</source>
        <translation>Level 9</translation>
    </message>
    <message>
        <source>30秒</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>60秒</source>
        <translation>60 s</translation>
    </message>
    <message>
        <source>90秒</source>
        <translation>90 s</translation>
    </message>
    <message>
        <source>120秒</source>
        <translation>120 s</translation>
    </message>
    <message>
        <source>150秒</source>
        <translation>150 s</translation>
    </message>
    <message>
        <source>180秒</source>
        <translation>180 s</translation>
    </message>
    <message>
        <source>210秒</source>
        <translation>210 s</translation>
    </message>
    <message>
        <source>240秒</source>
        <translation>240 s</translation>
    </message>
    <message>
        <source>270秒</source>
        <translation>270 s</translation>
    </message>
    <message>
        <source>300秒</source>
        <translation>300 s</translation>
    </message>
    <message>
        <source>载波控制方式</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>时间控制方式</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>0.5秒</source>
        <translation>0.5 s</translation>
    </message>
    <message>
        <source>1.0秒</source>
        <translation>1.0 s</translation>
    </message>
    <message>
        <source>1.5秒</source>
        <translation>1.5 s</translation>
    </message>
    <message>
        <source>2.0秒</source>
        <translation>2.0 s</translation>
    </message>
    <message>
        <source>2.5秒</source>
        <translation>2.5 s</translation>
    </message>
    <message>
        <source>3.0秒</source>
        <translation>3.0 s</translation>
    </message>
    <message>
        <source>3.5秒</source>
        <translation>3.5 s</translation>
    </message>
    <message>
        <source>4.0秒</source>
        <translation>4.0 s</translation>
    </message>
    <message>
        <source>4.5秒</source>
        <translation>4.5 s</translation>
    </message>
    <message>
        <source>5.0秒</source>
        <translation>5.0 s</translation>
    </message>
    <message>
        <source>10.0秒</source>
        <translation>10.0 s</translation>
    </message>
    <message>
        <source>15.0秒</source>
        <translation>15.0 s</translation>
    </message>
    <message>
        <source>20.0秒</source>
        <translation>20.0 s</translation>
    </message>
    <message>
        <source>25.0秒</source>
        <translation>25.0 s</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>用 &apos;%1 %2--help&apos; 查看用法。</source>
        <translation>Try &apos;%1 %2--help&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 不是端口；请给出 COM1..COM4 或设备的路径</source>
        <translation>&apos;%1&apos; is not a port: give COM1..COM4 or a device path</translation>
    </message>
    <message>
        <source>同一个设备给出了两次: %1, %2</source>
        <translation>the same device is given twice: %1, %2</translation>
    </message>
    <message>
        <source>--port 只能给出一次</source>
        <translation>--port may be given only once</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>未知选项 %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>选项 %1 后面缺少值</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>选项 %1 不带值</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>参数有误</source>
        <translation>the arguments are wrong</translation>
    </message>
    <message>
        <source>没有给出命令</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>未知选项 %1；命令要放在最前面</source>
        <translation>unknown option %1; the command comes first</translation>
    </message>
    <message>
        <source>未知命令 &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: --%2 只能给出一次</source>
        <translation>%1: --%2 may be given only once</translation>
    </message>
    <message>
        <source>%1: 多余的参数: %2</source>
        <translation>%1: unexpected argument: %2</translation>
    </message>
    <message>
        <source>%1: 缺少 %2</source>
        <translation>%1: %2 is missing</translation>
    </message>
    <message>
        <source>%1: 有一个参数是空的</source>
        <translation>%1: an argument is empty</translation>
    </message>
</context>
<context>
    <name>ConfigField</name>
    <message>
        <source>存储块 0x%1</source>
        <translation>block 0x%1</translation>
    </message>
</context>
<context>
    <name>ConfigurationFiles</name>
    <message>
        <source>%1: 输出文件也是此命令的输入文件</source>
        <translation>%1: the output is also an input of the command</translation>
    </message>
    <message>
        <source>不是可读的普通文件</source>
        <translation>not a readable regular file</translation>
    </message>
    <message>
        <source>不能读取，%1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>文件超过 %1 字节</source>
        <translation>larger than %1 bytes</translation>
    </message>
</context>
<context>
    <name>ConfigurationFindings</name>
    <message>
        <source>不是数字</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>不在频段 %1 内</source>
        <translation>outside the band %1</translation>
    </message>
    <message>
        <source>没有对应的亚音代码</source>
        <translation>no tone code stands for it</translation>
    </message>
    <message>
        <source>对讲机会保存为 %1</source>
        <translation>the radio would hold %1</translation>
    </message>
    <message>
        <source>(空白)</source>
        <translation>(blank)</translation>
    </message>
    <message>
        <source>不是可选的值之一</source>
        <translation>not one of its choices</translation>
    </message>
    <message>
        <source>优先扫描已打开却没有优先扫描信道：写频会停在 &quot;%1&quot;</source>
        <translation>priority scan is on without a priority channel: a write stops at &quot;%1&quot;</translation>
    </message>
    <message>
        <source>已打开，但扫描列表中没有信道：写频会停在 &quot;%1&quot;</source>
        <translation>on with no channel in the scan list: a write stops at &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 没有接收频率</source>
        <translation>%1 has no receive frequency</translation>
    </message>
    <message>
        <source>低于 100 MHz：信道编辑器会存为 %1</source>
        <translation>below 100 MHz: the editor would store %1</translation>
    </message>
    <message>
        <source>高于 600 MHz：信道编辑器会存为 %1</source>
        <translation>above 600 MHz: the editor would store %1</translation>
    </message>
    <message>
        <source>既不在 5 kHz 也不在 6.25 kHz 的信道步进上：信道编辑器会存为 %1</source>
        <translation>off both the 5 and the 6.25 kHz grid: the editor would store %1</translation>
    </message>
    <message>
        <source>不是亚音列表中的 DCS 码</source>
        <translation>not a DCS code of the tone list</translation>
    </message>
    <message>
        <source>不在亚音列表中</source>
        <translation>not in the tone list</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不是亚音列表中的 DCS 码</source>
        <translation>&quot;%1&quot; is not a DCS code of the tone list</translation>
    </message>
    <message>
        <source>%1：信道编辑器会存为 %2</source>
        <translation>%1: the editor would store %2</translation>
    </message>
    <message>
        <source>低于 67.0 Hz</source>
        <translation>below 67.0 Hz</translation>
    </message>
    <message>
        <source>高于 250.3 Hz</source>
        <translation>above 250.3 Hz</translation>
    </message>
    <message>
        <source>小数超过一位</source>
        <translation>more than one decimal</translation>
    </message>
</context>
<context>
    <name>ConfigurationSession</name>
    <message>
        <source>请确认</source>
        <translation>Please Confirm</translation>
    </message>
    <message>
        <source>关闭信道扫描后，信道扫描数据将丢失？</source>
        <translation>Turning channel scan off clears the scan list. Continue?</translation>
    </message>
    <message>
        <source>改变对讲机的频段将失去目前所有信道设置数据!</source>
        <translation>Changing the band clears all channel settings!</translation>
    </message>
</context>
<context>
    <name>Differences</name>
    <message>
        <source>(空白)</source>
        <translation>(blank)</translation>
    </message>
    <message>
        <source>1 处不同</source>
        <translation>1 difference</translation>
    </message>
    <message>
        <source>%1 处不同</source>
        <translation>%1 differences</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>ExportCsvCommand</name>
    <message>
        <source>有的单元格中有 GBK 不能表示的字符；请用 --encoding utf-8。</source>
        <translation>A cell holds a character that GBK cannot write; use --encoding utf-8.</translation>
    </message>
    <message>
        <source>--encoding 只能是 utf-8 或 gbk，不能是 &apos;%1&apos;</source>
        <translation>--encoding takes utf-8 or gbk, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--format 只能是 qx914b 或 chirp，不能是 &apos;%1&apos;</source>
        <translation>--format is qx914b or chirp, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--format chirp 总是写 UTF-8，不能与 --encoding 同用</source>
        <translation>--format chirp always writes UTF-8 and takes no --encoding</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>系统信息</source>
        <translation>System Information</translation>
    </message>
    <message>
        <source>对讲机文件打开失败!</source>
        <translation>The radio file could not be opened!</translation>
    </message>
    <message>
        <source>请确认</source>
        <translation>Please Confirm</translation>
    </message>
    <message>
        <source>配置已修改，是否保存？</source>
        <translation>The configuration has changed. Save it?</translation>
    </message>
    <message>
        <source>该文件为只读文件，不能覆盖。</source>
        <translation>The file is read-only and cannot be overwritten.</translation>
    </message>
    <message>
        <source>配置中有不能写入文件的字符。</source>
        <translation>The configuration holds characters that cannot be written to the file.</translation>
    </message>
    <message>
        <source>不能在此位置写入文件。</source>
        <translation>The file cannot be written at this location.</translation>
    </message>
    <message>
        <source>对讲机文件(*.zlt)</source>
        <translation>Radio files (*.zlt)</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>文件保存失败!</source>
        <translation>The file could not be saved!</translation>
    </message>
    <message>
        <source>不是 QX-914B 配置文件：第一行不是 &quot;QX-914B&quot;</source>
        <translation>not a QX-914B configuration: its first line is not &quot;QX-914B&quot;</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件</source>
        <translation>a folder, not a file</translation>
    </message>
    <message>
        <source>不能读取</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>不足 255 行：缺少第 %1 行</source>
        <translation>fewer than 255 lines: line %1 is missing</translation>
    </message>
    <message>
        <source>第 %1 行比程序写出的任何一行都长</source>
        <translation>line %1 is longer than any the program writes</translation>
    </message>
    <message>
        <source>第 %1 行的引号没有闭合</source>
        <translation>line %1 opens a quote and never closes it</translation>
    </message>
    <message>
        <source>第 %1 行不是 GBK 编码的文本</source>
        <translation>line %1 is not GBK text</translation>
    </message>
</context>
<context>
    <name>FileConversion</name>
    <message>
        <source>缺少 -o %1</source>
        <translation>-o %1 is missing</translation>
    </message>
</context>
<context>
    <name>GenericCsv</name>
    <message>
        <source>&quot;%1&quot; 不是 Duplex 的值：应为空白、+、-、split 或 off</source>
        <translation>&quot;%1&quot; is not a Duplex: empty, +, -, split or off</translation>
    </message>
    <message>
        <source>Duplex %1 需要 Offset 列，而列表中没有这一列</source>
        <translation>Duplex %1 needs an Offset column, which the list lacks</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不是以 MHz 为单位的频率</source>
        <translation>&quot;%1&quot; is not a frequency in MHz</translation>
    </message>
    <message>
        <source>split 需要在这里给出发射频率</source>
        <translation>split needs the transmit frequency here</translation>
    </message>
    <message>
        <source>Frequency 减去 Offset 后没有发射频率</source>
        <translation>Frequency minus Offset leaves no transmit frequency</translation>
    </message>
    <message>
        <source>这种亚音方式需要 %1 列，而列表中没有这一列</source>
        <translation>this tone mode needs a %1 column, which the list lacks</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不是以 Hz 为单位的 CTCSS 亚音</source>
        <translation>&quot;%1&quot; is not a CTCSS tone in Hz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不是三位数字的 DCS 码</source>
        <translation>&quot;%1&quot; is not a DCS code of three digits</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不是两个 N 或 R 字母</source>
        <translation>&quot;%1&quot; is not two letters N or R</translation>
    </message>
    <message>
        <source>%1 及另外 %2 行</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>标题行中没有 %1 列</source>
        <translation>the heading has no %1 column</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 不是整数</source>
        <translation>&quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <source>Location %1 重复出现（第一次在第 %2 行）</source>
        <translation>Location %1 is given again (first in row %2)</translation>
    </message>
    <message>
        <source>这是第 17 个有频率的行：对讲机只有 %1 个信道</source>
        <translation>the 17th row with a frequency: the radio has %1 channels</translation>
    </message>
    <message>
        <source>Frequency：没有频率的行未导入</source>
        <translation>Frequency: rows without a frequency are left out</translation>
    </message>
    <message>
        <source>Location：对讲机只有 %1 个信道；第 16 个之后有频率的行未导入</source>
        <translation>Location: the radio has %1 channels; the rows after the 16th with a frequency are left out</translation>
    </message>
    <message>
        <source>Name：对讲机不保存信道名称；未导入</source>
        <translation>Name: the radio keeps no channel names; left out</translation>
    </message>
    <message>
        <source>Power：对讲机没有各信道的功率设置；未导入</source>
        <translation>Power: the radio has no power level per channel; left out</translation>
    </message>
    <message>
        <source>Frequency：对讲机的频率以 10 Hz 为单位；已舍入到最近的 10 Hz</source>
        <translation>Frequency: the radio tunes in steps of 10 Hz; rounded to the nearest step</translation>
    </message>
    <message>
        <source>Tone %1：对讲机没有这种亚音方式；按无亚音导入</source>
        <translation>Tone %1: the radio has no place for this tone mode; taken without tones</translation>
    </message>
    <message>
        <source>Mode %1：对讲机只收发 FM；按 FM 信道导入</source>
        <translation>Mode %1: the radio sends and receives FM only; taken as FM channels</translation>
    </message>
    <message>
        <source>Mode：各行 FM 与 NFM 混杂，而对讲机所有信道共用一个段宽；段宽保持基础文件中的 %1，与这些行不同</source>
        <translation>Mode: the rows mix FM and NFM and the radio has one bandwidth for all channels; the bandwidth stays %1 as in the base file, unlike these rows</translation>
    </message>
    <message>
        <source>Mode：所有行都是 %1；%2由 %4 改为 %3</source>
        <translation>Mode: every row is %1; %2 set to %3 from %4</translation>
    </message>
    <message>
        <source>Skip %1：对讲机只分扫描与跳过（S）；按扫描导入</source>
        <translation>Skip %1: the radio knows only scanned and skipped (S); taken as scanned</translation>
    </message>
    <message>
        <source>Skip：CH16 不能扫描；按跳过导入</source>
        <translation>Skip: CH16 can never be scanned; taken as skipped</translation>
    </message>
    <message>
        <source>Skip：基础文件中“%1”是关闭的，扫描列表保持基础文件中的样子，与这些行不同</source>
        <translation>Skip: %1 is off in the base file, so the scan list stays as it is there, unlike these rows</translation>
    </message>
    <message>
        <source>Skip：%1 %2 已不在扫描列表中；现在为 &quot;OFF&quot;</source>
        <translation>Skip: %1 %2 is no longer in the scan list; it is now &quot;OFF&quot;</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>%1 %2 &quot;%3&quot; 不是任何亚音；按无亚音写出</source>
        <translation>%1 %2 &quot;%3&quot;: names no tone; written as none</translation>
    </message>
    <message>
        <source>Offset：负的偏移量按其大小计，方向由 Duplex 决定</source>
        <translation>Offset: a negative offset counts by its size; Duplex gives the direction</translation>
    </message>
    <message>
        <source>Frequency：接收或发射频率不在频段 %1 内；按 --skip-out-of-band 未导入</source>
        <translation>Frequency: the receive or transmit frequency is outside the band %1; left out (--skip-out-of-band)</translation>
    </message>
    <message>
        <source>Location：编号不都在 1 到 %1 之间，各行按 Location 的顺序放入 CH01、CH02 …</source>
        <translation>Location: not every number lies in 1..%1, so the rows fill CH01, CH02, ... in Location order</translation>
    </message>
    <message>
        <source>列表中没有 Duplex 列，看不出 Offset 是加、减还是发射频率本身：请加上 Duplex 列（空白、+、-、split 或 off）</source>
        <translation>the list has no Duplex column, so the Offset says neither whether it is added, taken off or the transmit frequency itself: add a Duplex column (empty, +, -, split or off)</translation>
    </message>
    <message>
        <source>列表中没有 Tone 列，看不出这个亚音是否使用、用在哪一边：请加上 Tone 列（空白、Tone、TSQL、DTCS 或 Cross）</source>
        <translation>the list has no Tone column, so this tone says neither whether it is used nor on which side: add a Tone column (empty, Tone, TSQL, DTCS or Cross)</translation>
    </message>
    <message>
        <source>第 %1 行及另外 %2 行</source>
        <translation>row %1 and %2 more</translation>
    </message>
    <message>
        <source>第 %1 行</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>%1 行都不在 %2 内（%3）</source>
        <translation>none of the %1 rows lies within %2 (%3)</translation>
    </message>
    <message>
        <source>；它们都在频段 %1 内：请用这个频段的文件作基础文件</source>
        <translation>; all lie within the band %1: use a file of that band as the base</translation>
    </message>
    <message>
        <source> 或 </source>
        <translation> or </translation>
    </message>
    <message>
        <source>这一行没有 Location，而别的行有：请给每一行编号，或者让 Location 都空着（各行按文件中的顺序放入 CH01、CH02 …）</source>
        <translation>this row has no Location while others have one: number every row, or leave every Location empty (the rows then fill CH01, CH02, ... in file order)</translation>
    </message>
    <message>
        <source>第 %1 列</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>Location：各行都没有编号，按文件中的顺序放入 CH01、CH02 …</source>
        <translation>Location: no row has a number, so the rows fill CH01, CH02, ... in file order</translation>
    </message>
    <message>
        <source>%1: 未导入</source>
        <translation>%1: left out</translation>
    </message>
</context>
<context>
    <name>GenericCsvImport</name>
    <message>
        <source>第 %1 行 (Location %2)，%3: %4</source>
        <translation>row %1 (Location %2), %3: %4</translation>
    </message>
    <message>
        <source>表中没有信道</source>
        <translation>the list holds no channels</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>receive</translation>
    </message>
    <message>
        <source>发射</source>
        <translation>transmit</translation>
    </message>
    <message>
        <source>收发</source>
        <translation>receive and transmit</translation>
    </message>
    <message>
        <source>%1 存为 %2（%3），%4</source>
        <translation>%1 stored as %2 (%3), %4</translation>
    </message>
    <message>
        <source>第 %1 行，%2: %3</source>
        <translation>row %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>系统信息</source>
        <translation>System Information</translation>
    </message>
    <message>
        <source>找不到帮助文件：</source>
        <translation>Help file not found: </translation>
    </message>
</context>
<context>
    <name>ImportCsvCommand</name>
    <message>
        <source>缺少 --base FILE.zlt</source>
        <translation>--base FILE.zlt is missing</translation>
    </message>
    <message>
        <source>缺少 -o OUT.zlt</source>
        <translation>-o OUT.zlt is missing</translation>
    </message>
    <message>
        <source>没有写入任何文件。</source>
        <translation>Nothing was written.</translation>
    </message>
    <message>
        <source>%1: 有 %2 个单元格会被改动，--strict 不接受；没有写入任何文件。</source>
        <translation>%1: %2 cells would be stored otherwise than the table gives them, which --strict refuses. Nothing was written.</translation>
    </message>
    <message>
        <source>（--skip-extra 只取前 16 行）</source>
        <translation> (--skip-extra takes the first 16)</translation>
    </message>
    <message>
        <source>--skip-extra 只用于通用格式的信道列表（标题行中有 Location 和 Frequency）</source>
        <translation>--skip-extra is for lists in the generic layout (a heading with Location and Frequency)</translation>
    </message>
    <message>
        <source>%1 及另外 %2 行</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>%1: 第 %2 行：接收或发射频率不在频段 %3 内；按 --skip-out-of-band 未导入</source>
        <translation>%1: row %2: the receive or transmit frequency is outside the band %3; left out (--skip-out-of-band)</translation>
    </message>
    <message>
        <source>注意: %1</source>
        <translation>note: %1</translation>
    </message>
    <message>
        <source>%1: 有 %2 处改动或不寻常的值，--strict 不接受；没有写入任何文件。</source>
        <translation>%1: %2 changes or unusual values, which --strict refuses. Nothing was written.</translation>
    </message>
    <message>
        <source>%1: 已保存，但写频会停在 &quot;%2&quot;</source>
        <translation>%1: saved, but a write stops at &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: 已保存，但 write 会拒绝这个文件（见上面各行）</source>
        <translation>%1: saved, but write refuses this file (see the lines above)</translation>
    </message>
</context>
<context>
    <name>ImportScanSettings</name>
    <message>
        <source>扫描列表中没有信道</source>
        <translation>no channel in the scan list</translation>
    </message>
    <message>
        <source>%1为 &quot;OFF&quot;</source>
        <translation>%1 is &quot;OFF&quot;</translation>
    </message>
    <message>
        <source>%1: 关（%2；开着时写频会停在 &quot;%3&quot;）</source>
        <translation>%1: off (%2; left on, a write would stop at &quot;%3&quot;)</translation>
    </message>
</context>
<context>
    <name>JobOutcome</name>
    <message>
        <source>端口上没有对讲机应答</source>
        <translation>No radio answers on the port</translation>
    </message>
    <message>
        <source>对讲机在中途停止了应答</source>
        <translation>The radio stopped answering partway</translation>
    </message>
    <message>
        <source>对讲机应答太迟，等待时间已过</source>
        <translation>The radio answers too late: the wait for it was over</translation>
    </message>
    <message>
        <source>写频线（USB 转串口）已拔出或不在</source>
        <translation>The cable (USB serial adapter) was pulled out or is not there</translation>
    </message>
    <message>
        <source>端口被其他程序占用</source>
        <translation>Another program holds the port</translation>
    </message>
    <message>
        <source>端口上的设备应答不对</source>
        <translation>What answers on the port does not answer as the radio does</translation>
    </message>
    <message>
        <source>系统不让打开端口</source>
        <translation>The system does not let the program open the port</translation>
    </message>
    <message>
        <source>检查对讲机已开机、写频线两头插好</source>
        <translation>check that the radio is on and the cable is plugged in at both ends</translation>
    </message>
    <message>
        <source>检查电池和写频线插头，再试一次</source>
        <translation>check the battery and the cable&apos;s plugs, then try again</translation>
    </message>
    <message>
        <source>换一条写频线或 USB 口，关掉让电脑忙的程序后再试</source>
        <translation>try another cable or USB socket, close programs that keep the computer busy, then try again</translation>
    </message>
    <message>
        <source>重新插好写频线后再试</source>
        <translation>plug the cable in again, then try again</translation>
    </message>
    <message>
        <source>关闭占用端口的程序（另一个写频软件或串口终端）后再试</source>
        <translation>close it (another programming program or a serial terminal), then try again</translation>
    </message>
    <message>
        <source>确认接的是 QX-914B 和它的写频线，再试一次</source>
        <translation>make sure it is a QX-914B on its own programming cable, then try again</translation>
    </message>
    <message>
        <source>按端口后面说的原因处理，或请管理这台电脑的人帮忙</source>
        <translation>see the reason after the port&apos;s name, or ask whoever looks after this computer</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>没有使用此端口的权限</source>
        <translation>No permission to use the port</translation>
    </message>
    <message>
        <source>把用户加入 %1 组（%2），然后注销并重新登录</source>
        <translation>add your user to the %1 group (%2), then log out and in again</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>写频并核对</source>
        <translation>write and verify</translation>
    </message>
    <message>
        <source>核对</source>
        <translation>verify</translation>
    </message>
    <message>
        <source>读频并保存</source>
        <translation>read and save</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>任务</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>配置文件</source>
        <translation>Configuration file</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>到达块</source>
        <translation>Block reached</translation>
    </message>
    <message>
        <source>核对差异数</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>尝试次数</source>
        <translation>Tries</translation>
    </message>
    <message>
        <source>记录文件被另一个程序锁住</source>
        <translation>another program keeps the journal locked</translation>
    </message>
    <message>
        <source>订单/客户</source>
        <translation>Order / customer</translation>
    </message>
    <message>
        <source>同一台对讲机</source>
        <translation>Same radio</translation>
    </message>
    <message>
        <source>是</source>
        <translation>yes</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <source>信道</source>
        <translation>Ch</translation>
    </message>
    <message>
        <source>接收频率MHz</source>
        <translation>RX MHz</translation>
    </message>
    <message>
        <source>发射频率MHz</source>
        <translation>TX MHz</translation>
    </message>
    <message>
        <source>接收亚音</source>
        <translation>RX tone</translation>
    </message>
    <message>
        <source>发射亚音</source>
        <translation>TX tone</translation>
    </message>
    <message>
        <source>繁忙锁定</source>
        <translation>BCL</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>SHIFT</translation>
    </message>
    <message>
        <source>机型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>频段</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>段宽</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>噪 音 级 数</source>
        <translation>Squelch level</translation>
    </message>
    <message>
        <source>发射限时TOT</source>
        <translation>Time-out timer (TOT)</translation>
    </message>
    <message>
        <source>Monitor Key</source>
        <translation>Monitor key</translation>
    </message>
    <message>
        <source>优先扫描信道</source>
        <translation>Priority channel</translation>
    </message>
    <message>
        <source>扫描方式</source>
        <translation>Scan mode</translation>
    </message>
    <message>
        <source>停留时间</source>
        <translation>Dwell time</translation>
    </message>
    <message>
        <source>回扫时间</source>
        <translation>Back-scan time</translation>
    </message>
    <message>
        <source>恢复信道</source>
        <translation>Revert channel</translation>
    </message>
    <message>
        <source>省电功能</source>
        <translation>Battery save</translation>
    </message>
    <message>
        <source>Beep标志</source>
        <translation>Beep</translation>
    </message>
    <message>
        <source>信道扫描</source>
        <translation>Channel scan</translation>
    </message>
    <message>
        <source>优先扫描</source>
        <translation>Priority scan</translation>
    </message>
    <message>
        <source>FIX</source>
        <translation>FIX</translation>
    </message>
    <message>
        <source>扫描</source>
        <translation>Scan</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>用户名称(&amp;U):</source>
        <translation>&amp;User name:</translation>
    </message>
    <message>
        <source>密码(&amp;P):</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>无效的密码，请重试!</source>
        <translation>Invalid password, please try again!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zelto对讲机编程</source>
        <translation>Zelto Radio Programming</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>打开(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>保存(&amp;S)...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>另存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>读频(&amp;R)</source>
        <translation>&amp;Read from Radio</translation>
    </message>
    <message>
        <source>写频(&amp;W)</source>
        <translation>&amp;Write to Radio</translation>
    </message>
    <message>
        <source>调试(&amp;F)...</source>
        <translation>&amp;Alignment...</translation>
    </message>
    <message>
        <source>通讯端口(&amp;V)</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>COM%1(&amp;%1)</source>
        <translation>COM&amp;%1</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>帮助(&amp;H)....</source>
        <translation>&amp;Help...</translation>
    </message>
    <message>
        <source>关于(&amp;A)....</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>写频</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>调试</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>系统信息</source>
        <translation>System Information</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>没有给出文件名。</source>
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>该文件为只读文件，不能覆盖。</source>
        <translation>The file is read-only and cannot be overwritten.</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件。</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>这是一个管道(FIFO)，不是普通文件。</source>
        <translation>This is a pipe (FIFO), not a regular file.</translation>
    </message>
    <message>
        <source>这是一个设备，不是普通文件。</source>
        <translation>This is a device, not a regular file.</translation>
    </message>
    <message>
        <source>这是一个套接字，不是普通文件。</source>
        <translation>This is a socket, not a regular file.</translation>
    </message>
    <message>
        <source>不能打开此文件写入（%1）。</source>
        <translation>The file cannot be opened for writing (%1).</translation>
    </message>
    <message>
        <source>写入失败（%1）。</source>
        <translation>Writing failed (%1).</translation>
    </message>
    <message>
        <source>这是一个符号链接，不会通过链接写入；请直接给出它指向的路径: %1</source>
        <translation>This is a symbolic link; nothing is written through a link. Give the path it leads to instead: %1</translation>
    </message>
    <message>
        <source>这是一个符号链接，它指向的 %1 不存在。</source>
        <translation>This is a symbolic link, and %1, where it leads, does not exist.</translation>
    </message>
    <message>
        <source>符号链接指向 %1：</source>
        <translation>The symbolic link leads to %1: </translation>
    </message>
    <message>
        <source>文件夹不存在: %1</source>
        <translation>The folder does not exist: %1</translation>
    </message>
    <message>
        <source>不能在此文件夹中建立文件（%2）: %1</source>
        <translation>No file can be made in the folder (%2): %1</translation>
    </message>
    <message>
        <source>文件没有打开</source>
        <translation>the file is not open</translation>
    </message>
    <message>
        <source>不能覆盖此文件（%1）。</source>
        <translation>The file cannot be overwritten (%1).</translation>
    </message>
    <message>
        <source>链接属于另一个用户，不会通过它写入: %1</source>
        <translation>The link belongs to another user and is not written through: %1</translation>
    </message>
</context>
<context>
    <name>PortTile</name>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>等待对讲机</source>
        <translation>Waiting for a radio</translation>
    </message>
    <message>
        <source>正在工作</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>端口不在</source>
        <translation>Port not there</translation>
    </message>
    <message>
        <source>到达第 %1 块（共 %2 块）</source>
        <translation>reached block %1 of %2</translation>
    </message>
    <message>
        <source>请取下这台对讲机，再接下一台</source>
        <translation>Take this radio off and plug in the next</translation>
    </message>
    <message>
        <source>写频完成，已核对</source>
        <translation>Written and verified</translation>
    </message>
    <message>
        <source>核对完成</source>
        <translation>Verified</translation>
    </message>
    <message>
        <source>读频完成，已保存</source>
        <translation>Read and saved</translation>
    </message>
    <message>
        <source>等待下一台对讲机</source>
        <translation>Waiting for the next radio</translation>
    </message>
    <message>
        <source>已有这个文件</source>
        <translation>Already holds this file</translation>
    </message>
    <message>
        <source>……（共 %1 处）</source>
        <translation>... (%1 in all)</translation>
    </message>
    <message>
        <source>这台对讲机不是文件的配置：要它用这个文件，请用“写频并核对”写入</source>
        <translation>This radio does not hold the file: to give it the file, write it with &quot;write and verify&quot;</translation>
    </message>
    <message>
        <source>请再写一次；仍然不同时，用 qx914b-cli check 查看文件中对讲机不能照原样保存的值</source>
        <translation>Write it again; if it still differs, look with qx914b-cli check for values of the file the radio cannot hold as written</translation>
    </message>
    <message>
        <source>订单: %1</source>
        <translation>order: %1</translation>
    </message>
</context>
<context>
    <name>PortsCommand</name>
    <message>
        <source>是</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>no</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>DEVICE</translation>
    </message>
    <message>
        <source>存在</source>
        <translation>EXISTS</translation>
    </message>
    <message>
        <source>能打开</source>
        <translation>OPENS</translation>
    </message>
    <message>
        <source>还没有记住的端口，使用 COM1。</source>
        <translation>No port is remembered yet; COM1 is used.</translation>
    </message>
    <message>
        <source>%1: 记住的端口号 %2 不是端口，使用 COM1。</source>
        <translation>%1: the remembered port number %2 is no port; COM1 is used.</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>DEFAULT</translation>
    </message>
</context>
<context>
    <name>ProgramSettings</name>
    <message>
        <source>设置文件不能超过 %1 字节：文件保持原样，此设置没有保存。</source>
        <translation>The settings file may not exceed %1 bytes: the file is left as it is and the setting is not stored.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>等待完成</source>
        <translation>Wait for them</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>RadioCommand</name>
    <message>
        <source>系统信息</source>
        <translation>System Information</translation>
    </message>
    <message>
        <source>未连接对讲机!</source>
        <translation>No radio connected!</translation>
    </message>
    <message>
        <source>连接错误,请重试!</source>
        <translation>Connection error, please try again!</translation>
    </message>
    <message>
        <source>扫描信道设置错误 !</source>
        <translation>Scan channel settings are wrong!</translation>
    </message>
    <message>
        <source>正在读频...</source>
        <translation>Reading...</translation>
    </message>
    <message>
        <source>正在写频...</source>
        <translation>Writing...</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Stopped</translation>
    </message>
</context>
<context>
    <name>RadioJobs</name>
    <message>
        <source>读频</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>写频</source>
        <translation>writing</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>file</translation>
    </message>
    <message>
        <source>对讲机</source>
        <translation>radio</translation>
    </message>
    <message>
        <source>%1: 跟踪文件也是此命令的另一个文件</source>
        <translation>%1: the trace is also another file of the command</translation>
    </message>
    <message>
        <source>%1: 跟踪文件不能写入: %2</source>
        <translation>%1: the trace cannot be written: %2</translation>
    </message>
    <message>
        <source>，停在第 %1 块（共 %2 块）：对讲机现在只有部分新配置，请再写一次</source>
        <translation> — stopped at block %1 of %2: the radio now holds part of the new configuration; write it again</translation>
    </message>
    <message>
        <source>--retries 要 0 到 %1 之间的整数</source>
        <translation>--retries needs a whole number from 0 to %1</translation>
    </message>
    <message>
        <source>%1: 再试一次（第 %2 次，共 %3 次）</source>
        <translation>%1: trying again (try %2 of %3)</translation>
    </message>
    <message>
        <source>（第 %1 次，共 %2 次）</source>
        <translation> (try %1 of %2)</translation>
    </message>
    <message>
        <source>（对讲机不能照原样保存文件的值: %1）</source>
        <translation> (the radio cannot hold the file&apos;s value: %1)</translation>
    </message>
</context>
<context>
    <name>ReadCommand</name>
    <message>
        <source>缺少 -o FILE.zlt</source>
        <translation>-o FILE.zlt is missing</translation>
    </message>
    <message>
        <source>内存映像和配置文件是同一个文件</source>
        <translation>the image and the configuration file are the same file</translation>
    </message>
    <message>
        <source>读频完成，但没有保存</source>
        <translation>read, but not saved</translation>
    </message>
    <message>
        <source>读频完成，已保存，内存映像没有写入: %1</source>
        <translation>read and saved, but the image is not written: %1</translation>
    </message>
    <message>
        <source>读频完成，已保存: %1</source>
        <translation>read and saved: %1</translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source>机型选择：</source>
        <translation>Model selection:</translation>
    </message>
    <message>
        <source>机型：</source>
        <translation>Model: </translation>
    </message>
    <message>
        <source>频段：</source>
        <translation>Band: </translation>
    </message>
    <message>
        <source>段宽：</source>
        <translation>Bandwidth: </translation>
    </message>
    <message>
        <source>功能设置：</source>
        <translation>Functions:</translation>
    </message>
    <message>
        <source>噪音级数：</source>
        <translation>Squelch level: </translation>
    </message>
    <message>
        <source>省电功能：</source>
        <translation>Battery save: </translation>
    </message>
    <message>
        <source>发射限时TOT：</source>
        <translation>Time-out timer (TOT): </translation>
    </message>
    <message>
        <source>Beep标志：</source>
        <translation>Beep: </translation>
    </message>
    <message>
        <source>Monitor Key：</source>
        <translation>Monitor key: </translation>
    </message>
    <message>
        <source>扫描设置：</source>
        <translation>Scan:</translation>
    </message>
    <message>
        <source>信道扫描功能被关闭！</source>
        <translation>Channel scan is off!</translation>
    </message>
    <message>
        <source>扫描方式 ：</source>
        <translation>Scan mode: </translation>
    </message>
    <message>
        <source>优先扫描：</source>
        <translation>Priority scan: </translation>
    </message>
    <message>
        <source>优先扫描信道：</source>
        <translation>Priority channel: </translation>
    </message>
    <message>
        <source>停留时间：</source>
        <translation>Dwell time: </translation>
    </message>
    <message>
        <source>回扫时间：</source>
        <translation>Back-scan time: </translation>
    </message>
    <message>
        <source>恢复信道：</source>
        <translation>Revert channel: </translation>
    </message>
    <message>
        <source>参与扫描的信道：</source>
        <translation>Channels scanned:</translation>
    </message>
    <message>
        <source>信道参数：</source>
        <translation>Channels:</translation>
    </message>
    <message>
        <source>信道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>接收频率MHz</source>
        <translation>RX MHz</translation>
    </message>
    <message>
        <source>发射频率MHz</source>
        <translation>TX MHz</translation>
    </message>
    <message>
        <source>接收亚音</source>
        <translation>RX tone</translation>
    </message>
    <message>
        <source>发射亚音</source>
        <translation>TX tone</translation>
    </message>
    <message>
        <source>繁忙锁定</source>
        <translation>Busy lock</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>报表不能绘制</source>
        <translation>the report could not be painted</translation>
    </message>
</context>
<context>
    <name>SettingsFrames</name>
    <message>
        <source>机型选择</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>机型：</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>频段：</source>
        <translation>Band:</translation>
    </message>
    <message>
        <source>段宽：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>噪 音 级 数：</source>
        <translation>Squelch:</translation>
    </message>
    <message>
        <source>发射限时TOT:</source>
        <translation>TOT:</translation>
    </message>
    <message>
        <source>Monitor Key：</source>
        <translation>Monitor key:</translation>
    </message>
    <message>
        <source>省电功能</source>
        <translation>Batt. save</translation>
    </message>
    <message>
        <source>Beep标志</source>
        <translation>Beep</translation>
    </message>
    <message>
        <source>扫描设置</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>信道扫描</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>优先扫描</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>扫描方式 ：</source>
        <translation>Scan mode:</translation>
    </message>
    <message>
        <source>优先扫描信道：</source>
        <translation>Priority ch:</translation>
    </message>
    <message>
        <source>停留时间：</source>
        <translation>Dwell time:</translation>
    </message>
    <message>
        <source>回扫时间：</source>
        <translation>Back scan:</translation>
    </message>
    <message>
        <source>恢复信道：</source>
        <translation>Revert ch:</translation>
    </message>
    <message>
        <source>FIX</source>
        <translation>FIX</translation>
    </message>
    <message>
        <source>选扫描信道</source>
        <translation>Scan List</translation>
    </message>
</context>
<context>
    <name>ShowCommand</name>
    <message>
        <source>%1：</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>选扫描信道：</source>
        <translation>Scan list:</translation>
    </message>
    <message>
        <source>信道参数</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>测试信道参数</source>
        <translation>Test channels</translation>
    </message>
    <message>
        <source>标记（! 窗口不会保存或对讲机不能照原样保存的值，~ 注意）：</source>
        <translation>Marked (! the window would never store it or the radio cannot hold it, ~ a note):</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>QX914B编程软件</source>
        <translation>QX914B Programming Software</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>泽尔托通信设备有限公司</source>
        <translation>Zelto Communication Equipment Co., Ltd.</translation>
    </message>
    <message>
        <source>本软件版权归泽尔托通信设备有限公司所有</source>
        <translation>Copyright © Zelto Co., Ltd. All rights reserved.</translation>
    </message>
    <message>
        <source>警告：本软件受著作权法保护，未经授权不得复制或分发。</source>
        <translation>Warning: this software is protected by copyright law. Copying or distributing it without permission is forbidden.</translation>
    </message>
</context>
<context>
    <name>Station</name>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>%1，信道 %2/%3</source>
        <translation>%1, channels %2/%3</translation>
    </message>
    <message>
        <source>请选择读频保存的文件夹</source>
        <translation>Choose the folder the read radios are saved in</translation>
    </message>
    <message>
        <source>请选择配置文件</source>
        <translation>Choose a configuration file</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>……（共 %1 个）</source>
        <translation>... (%1 in all)</translation>
    </message>
    <message>
        <source>文件中有 %1 个值不能写入对讲机: %2</source>
        <translation>%1 values of the file cannot be written to a radio: %2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>正在结束，不再开始新的任务</source>
        <translation>Ending: no new job starts</translation>
    </message>
    <message>
        <source>记录文件写不进去，不开始任何任务: %1</source>
        <translation>The journal cannot be written, so no job starts: %1</translation>
    </message>
    <message>
        <source>读频保存的文件夹不能用: %1</source>
        <translation>The folder for the read radios cannot be used: %1</translation>
    </message>
    <message>
        <source>这个配置文件不写入任何对讲机: %1</source>
        <translation>This configuration file is written to no radio: %1</translation>
    </message>
    <message>
        <source>每台对讲机的报表出不去，不开始任何任务: %1</source>
        <translation>The sheets of the radios cannot be put out, so no job starts: %1</translation>
    </message>
    <message>
        <source>报表没有打印: %1</source>
        <translation>no sheet printed: %1</translation>
    </message>
</context>
<context>
    <name>StationJobs</name>
    <message>
        <source>写频完成，但没有读回: %1</source>
        <translation>written, but not read back: %1</translation>
    </message>
    <message>
        <source>与文件的配置相同</source>
        <translation>holds the file&apos;s configuration</translation>
    </message>
    <message>
        <source>写频完成，读回核对无误</source>
        <translation>written and verified</translation>
    </message>
    <message>
        <source>写频完成，但读回有 %1</source>
        <translation>written, but reads back with %1</translation>
    </message>
    <message>
        <source>写频完成</source>
        <translation>written</translation>
    </message>
    <message>
        <source>读频完成，但没有保存: %1</source>
        <translation>read, but not saved: %1</translation>
    </message>
    <message>
        <source>读频完成，已保存: %1</source>
        <translation>read and saved: %1</translation>
    </message>
    <message>
        <source>（读回第 %1 次才应答）</source>
        <translation> (the read back answered at try %1)</translation>
    </message>
    <message>
        <source>已有这个文件的配置，没有写入</source>
        <translation>already holds this file, not written</translation>
    </message>
</context>
<context>
    <name>StationSheets</name>
    <message>
        <source>这台电脑没有默认打印机</source>
        <translation>this computer has no default printer</translation>
    </message>
    <message>
        <source>请选择保存报表的文件夹</source>
        <translation>choose the folder for the sheets</translation>
    </message>
    <message>
        <source>报表没有打印: 这台电脑没有默认打印机</source>
        <translation>no sheet printed: this computer has no default printer</translation>
    </message>
    <message>
        <source>报表没有打印: 打印机 %1 不能打印</source>
        <translation>no sheet printed: the printer %1 cannot print</translation>
    </message>
    <message>
        <source>已打印报表（打印机 %1）</source>
        <translation>sheet printed (printer %1)</translation>
    </message>
    <message>
        <source>报表没有保存: %1</source>
        <translation>no sheet saved: %1</translation>
    </message>
    <message>
        <source>报表已保存: %1</source>
        <translation>sheet saved: %1</translation>
    </message>
    <message>
        <source>报表不能绘制</source>
        <translation>the report could not be painted</translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message>
        <source>QX-914B 编程站</source>
        <translation>QX-914B programming station</translation>
    </message>
    <message>
        <source>配置文件...</source>
        <translation>Configuration file...</translation>
    </message>
    <message>
        <source>任务:</source>
        <translation>Job:</translation>
    </message>
    <message>
        <source>保存到...</source>
        <translation>Save to...</translation>
    </message>
    <message>
        <source>自动：接上对讲机就开始</source>
        <translation>Automatic: start as soon as a radio is plugged in</translation>
    </message>
    <message>
        <source>全部开始</source>
        <translation>Start all</translation>
    </message>
    <message>
        <source>记录文件...</source>
        <translation>Journal...</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>记录文件写不进去: %1</source>
        <translation>The journal cannot be written: %1</translation>
    </message>
    <message>
        <source>（未选择）</source>
        <translation>(none chosen)</translation>
    </message>
    <message>
        <source>（不记录）</source>
        <translation>(no journal)</translation>
    </message>
    <message>
        <source>没有配置文件</source>
        <translation>No configuration file</translation>
    </message>
    <message>
        <source>选择配置文件</source>
        <translation>Choose a configuration file</translation>
    </message>
    <message>
        <source>对讲机文件(*.zlt)</source>
        <translation>Radio files (*.zlt)</translation>
    </message>
    <message>
        <source>系统信息</source>
        <translation>System Information</translation>
    </message>
    <message>
        <source>这个配置文件不能用: %1</source>
        <translation>This configuration file cannot be used: %1</translation>
    </message>
    <message>
        <source>选择记录文件</source>
        <translation>Choose the journal</translation>
    </message>
    <message>
        <source>记录文件(*.csv)</source>
        <translation>Journal (*.csv)</translation>
    </message>
    <message>
        <source>读频保存到</source>
        <translation>Save the read radios in</translation>
    </message>
    <message>
        <source>今天: 完成 %1 台，失败 %2 台</source>
        <translation>Today: %1 done, %2 failed</translation>
    </message>
    <message>
        <source>找不到帮助文件：</source>
        <translation>Help file not found: </translation>
    </message>
    <message>
        <source>严格</source>
        <translation>Strict</translation>
    </message>
    <message>
        <source>文件中有任何不寻常的值（check 列出的，包括注意）就不写入</source>
        <translation>Write no radio when the file holds any unusual value (anything check lists, notes included)</translation>
    </message>
    <message>
        <source>允许清单...</source>
        <translation>Allow list...</translation>
    </message>
    <message>
        <source>换成“%1”</source>
        <translation>Changing to &quot;%1&quot;</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>写入时带有 %1 个提示: %2</source>
        <translation>Written with %1 notes: %2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 行还没有写进记录文件，记录文件能写时会补上</source>
        <translation>%1 lines are not in the journal yet; they are added once it can be written</translation>
    </message>
    <message>
        <source>换成配置文件 %1</source>
        <translation>Changing to the configuration file %1</translation>
    </message>
    <message>
        <source>选择允许清单</source>
        <translation>Choose the allow list</translation>
    </message>
    <message>
        <source>允许清单(*.txt *.allow)</source>
        <translation>Allow lists (*.txt *.allow)</translation>
    </message>
    <message>
        <source>这个允许清单不能用: %1</source>
        <translation>This allow list cannot be used: %1</translation>
    </message>
    <message>
        <source>请确认</source>
        <translation>Please Confirm</translation>
    </message>
    <message>
        <source>%1 台对讲机还接在写频线上。%2 只对之后接上的对讲机有效：线上的这 %1 台保留它们已经得到的配置，不会再写。要继续吗？</source>
        <translation>%1 radios are still on their cables. %2 counts only for the radios plugged in after them: the %1 on the cables keep the configuration they got and are not written again. Go on?</translation>
    </message>
    <message>
        <source>这个记录文件不能用: %1</source>
        <translation>This journal cannot be used: %1</translation>
    </message>
    <message>
        <source>%1 台对讲机正在工作。等它们完成再关闭，还是让它们在下一块停下？停下的对讲机只有部分新配置，记录文件会写明停在哪一块。</source>
        <translation>%1 radios are being worked on. Wait for them to finish before closing, or stop them at their next block? A radio stopped holds part of the new configuration, and the journal says at which block it stopped.</translation>
    </message>
    <message>
        <source>订单/客户:</source>
        <translation>Order / customer:</translation>
    </message>
    <message>
        <source>写进每台的记录</source>
        <translation>goes into each radio&apos;s line</translation>
    </message>
    <message>
        <source>这之后的每台对讲机在记录文件中都带上这个订单号或客户名；已经做完的不变</source>
        <translation>Every radio from now on has this order number or customer in its journal line; radios already done keep theirs</translation>
    </message>
    <message>
        <source>先读：已有这个文件的不写</source>
        <translation>Read first: skip radios that already hold the file</translation>
    </message>
    <message>
        <source>写频前先读对讲机；它已经是文件的配置就不再写</source>
        <translation>Read each radio before writing it; one that already holds the file is not written</translation>
    </message>
    <message>
        <source>每台报表:</source>
        <translation>Sheet per radio:</translation>
    </message>
    <message>
        <source>不打印</source>
        <translation>none</translation>
    </message>
    <message>
        <source>默认打印机</source>
        <translation>default printer</translation>
    </message>
    <message>
        <source>PDF 存到文件夹...</source>
        <translation>PDF into a folder...</translation>
    </message>
    <message>
        <source>对讲机完成（变绿）时打印它的配置报表，和主窗口打印的一样</source>
        <translation>When a radio is done (green), print its configuration report, the one the main window prints</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>对讲机完成或失败（变绿或变红）时响一声</source>
        <translation>A sound when a radio is done or fails (its tile turns green or red)</translation>
    </message>
    <message>
        <source>记录的日期:</source>
        <translation>Journal of:</translation>
    </message>
    <message>
        <source>所有日期</source>
        <translation>All days</translation>
    </message>
    <message>
        <source>查找订单、文件、端口或结果</source>
        <translation>Find an order, file, port or result</translation>
    </message>
    <message>
        <source>每台的报表存到</source>
        <translation>Save each radio&apos;s sheet in</translation>
    </message>
</context>
<context>
    <name>SystemErrors</name>
    <message>
        <source>没有权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>没有这个文件或文件夹</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>路径中有一段不是文件夹</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>文件系统是只读的</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>磁盘配额已用完</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>文件超出了系统允许的大小</source>
        <translation>the file is larger than the system allows</translation>
    </message>
    <message>
        <source>设备或文件正被占用</source>
        <translation>the device or file is busy</translation>
    </message>
    <message>
        <source>文件正被另一个程序使用</source>
        <translation>the file is in use by another program</translation>
    </message>
    <message>
        <source>没有这个设备</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>这不是串口设备</source>
        <translation>not a serial device</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>符号链接层数太多</source>
        <translation>too many levels of symbolic links</translation>
    </message>
    <message>
        <source>文件已经存在</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>读写设备时出错</source>
        <translation>an input/output error of the device</translation>
    </message>
    <message>
        <source>打开的文件太多</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>不能跨文件系统移动文件</source>
        <translation>a file cannot move to another file system</translation>
    </message>
    <message>
        <source>暂时不可用，请稍后再试</source>
        <translation>temporarily unavailable; try again later</translation>
    </message>
    <message>
        <source>操作被中断</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>系统不接受此操作</source>
        <translation>the system does not take this request</translation>
    </message>
    <message>
        <source>文件系统不支持此操作</source>
        <translation>the file system does not support this</translation>
    </message>
    <message>
        <source>系统错误 %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>打不开</source>
        <translation>it does not open</translation>
    </message>
    <message>
        <source>不能移到目标位置</source>
        <translation>it cannot be moved into place</translation>
    </message>
    <message>
        <source>原因不明</source>
        <translation>reason unknown</translation>
    </message>
    <message>
        <source>端口被其他程序占用</source>
        <translation>the port is in use by another program</translation>
    </message>
    <message>
        <source>这不是串口</source>
        <translation>not a serial port</translation>
    </message>
    <message>
        <source>端口打不开，%1</source>
        <translation>the port cannot be opened: %1</translation>
    </message>
    <message>
        <source>端口打不开</source>
        <translation>the port cannot be opened</translation>
    </message>
    <message>
        <source>读取时出错</source>
        <translation>an error while reading</translation>
    </message>
    <message>
        <source>写入时出错</source>
        <translation>an error while writing</translation>
    </message>
    <message>
        <source>没有权限使用此端口：设备只许 %1 使用；串口设备一般属于 %2 组（%3，然后注销并重新登录）</source>
        <translation>permission denied: the device is for %1 alone; serial devices usually belong to the %2 group (%3, then log out and in again)</translation>
    </message>
    <message>
        <source>没有权限使用此端口：用 %1 把用户加入 %2 组，然后注销并重新登录</source>
        <translation>permission denied: add your user to the %2 group (%1), then log out and in again</translation>
    </message>
</context>
<context>
    <name>VerifyCommand</name>
    <message>
        <source>与文件的配置相同</source>
        <translation>holds the file&apos;s configuration</translation>
    </message>
</context>
<context>
    <name>WindowApplication</name>
    <message>
        <source>%1: 无法打开窗口：没有可用的图形显示（DISPLAY 或 WAYLAND_DISPLAY 没有设置，或连接不上）。请在图形桌面里启动；不用窗口的工作可以用 qx914b-cli 完成。</source>
        <translation>%1: cannot open a window: there is no graphical display (DISPLAY or WAYLAND_DISPLAY is not set, or cannot be reached). Start it on a graphical desktop; qx914b-cli does the work that needs no window.</translation>
    </message>
</context>
<context>
    <name>WireTrace</name>
    <message>
        <source>跟踪文件写入失败: %1</source>
        <translation>The trace file could not be written: %1</translation>
    </message>
</context>
<context>
    <name>WriteCommand</name>
    <message>
        <source>写频完成</source>
        <translation>written</translation>
    </message>
    <message>
        <source>写频完成，但没有读回: %1</source>
        <translation>written, but not read back: %1</translation>
    </message>
    <message>
        <source>写频完成，读回核对无误</source>
        <translation>written and verified</translation>
    </message>
    <message>
        <source>写频完成，但读回有 %1</source>
        <translation>written, but reads back with %1</translation>
    </message>
    <message>
        <source>%1: 文件中有 %2 个值对讲机不能照原样保存，没有发送任何数据（check 列出全部；--force 像窗口一样照样发送）</source>
        <translation>%1: the radio cannot hold %2 of the file&apos;s values as written; nothing was sent (check lists them all; --force sends the file as the window would)</translation>
    </message>
    <message>
        <source>%1: 警告: %2</source>
        <translation>%1: warning: %2</translation>
    </message>
    <message>
        <source>%1: 文件中有 %2 个值不能写入（check 列出全部），没有发送任何数据</source>
        <translation>%1: %2 of the file&apos;s values cannot be written (check lists them all); nothing was sent</translation>
    </message>
</context>
</TS>
