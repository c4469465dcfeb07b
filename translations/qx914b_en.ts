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
        <source>note: %1</source>
        <translation>note: %1</translation>
    </message>
    <message>
        <source>no findings</source>
        <translation>no findings</translation>
    </message>
    <message>
        <source>1 finding</source>
        <translation>1 finding</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 findings</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 note</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 notes</translation>
    </message>
    <message>
        <source>; the radio cannot hold %1 as written, so write refuses the file</source>
        <translation>; the radio cannot hold %1 as written, so write refuses the file</translation>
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
    <name>ConfigurationFindings</name>
    <message>
        <source>not a number</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>below 100 MHz: the editor would store 136.00000</source>
        <translation>below 100 MHz: the editor would store 136.00000</translation>
    </message>
    <message>
        <source>above 600 MHz: the editor would store 512.00000</source>
        <translation>above 600 MHz: the editor would store 512.00000</translation>
    </message>
    <message>
        <source>off both the 5 and the 6.25 kHz grid</source>
        <translation>off both the 5 and the 6.25 kHz grid</translation>
    </message>
    <message>
        <source>outside the band %1</source>
        <translation>outside the band %1</translation>
    </message>
    <message>
        <source>no tone code stands for it</source>
        <translation>no tone code stands for it</translation>
    </message>
    <message>
        <source>below 67.0 Hz: the editor would store 67.0</source>
        <translation>below 67.0 Hz: the editor would store 67.0</translation>
    </message>
    <message>
        <source>above 250.3 Hz: the editor would store 250.3</source>
        <translation>above 250.3 Hz: the editor would store 250.3</translation>
    </message>
    <message>
        <source>more than one decimal</source>
        <translation>more than one decimal</translation>
    </message>
    <message>
        <source>the radio would hold %1</source>
        <translation>the radio would hold %1</translation>
    </message>
    <message>
        <source>not one of its choices</source>
        <translation>not one of its choices</translation>
    </message>
    <message>
        <source>priority scan is on without a priority channel: a write stops at &quot;%1&quot;</source>
        <translation>priority scan is on without a priority channel: a write stops at &quot;%1&quot;</translation>
    </message>
    <message>
        <source>on with no channel in the scan list: a write stops at &quot;%1&quot;</source>
        <translation>on with no channel in the scan list: a write stops at &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 has no receive frequency</source>
        <translation>%1 has no receive frequency</translation>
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
        <source>文件保存失败!
%1
%2</source>
        <translation>The file could not be saved!
%1
%2</translation>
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
        <source>这是指向 %1 的符号链接，不会通过链接写入；请直接给出该路径。</source>
        <translation>This is a symbolic link to %1; nothing is written through a link: give that path itself.</translation>
    </message>
    <message>
        <source>文件夹 %1 不存在。</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>不能在文件夹 %1 中建立文件（%2）。</source>
        <translation>No file can be made in the folder %1 (%2).</translation>
    </message>
    <message>
        <source>不能打开此文件写入（%1）。</source>
        <translation>The file cannot be opened for writing (%1).</translation>
    </message>
    <message>
        <source>写入失败（%1）。</source>
        <translation>Writing failed (%1).</translation>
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
        <source> — stopped at block %1 of %2: the radio now holds part of the new configuration; write it again</source>
        <translation> — stopped at block %1 of %2: the radio now holds part of the new configuration; write it again</translation>
    </message>
    <message>
        <source>%1: trying again (try %2 of %3)</source>
        <translation>%1: trying again (try %2 of %3)</translation>
    </message>
    <message>
        <source> (try %1 of %2)</source>
        <translation> (try %1 of %2)</translation>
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
        <source>测试信道参数 (test channels)</source>
        <translation>Test channels</translation>
    </message>
    <message>
        <source>Marked (! the window would never store it or the radio cannot hold it, ~ a note):</source>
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
    <name>WireTrace</name>
    <message>
        <source>跟踪文件写入失败: %1</source>
        <translation>The trace file could not be written: %1</translation>
    </message>
</context>
<context>
    <name>WriteCommand</name>
    <message>
        <source>%1: the radio cannot hold %2 of the file&apos;s values as written; nothing was sent (check lists them all; --force sends the file as the window would)</source>
        <translation>%1: the radio cannot hold %2 of the file&apos;s values as written; nothing was sent (check lists them all; --force sends the file as the window would)</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: warning: %2</translation>
    </message>
</context>
</TS>
