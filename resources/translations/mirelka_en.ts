<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Curves</name>
    <message>
        <source>x の 2 乗 プラス y の 2 乗 イコール 1</source>
        <translation>x squared plus y squared equals 1</translation>
    </message>
    <message>
        <source>9 x の 2 乗 プラス 4 y の 2 乗 イコール 36</source>
        <translation>9 x squared plus 4 y squared equals 36</translation>
    </message>
    <message>
        <source>9 x の 2 乗 マイナス 4 y の 2 乗 イコール 36</source>
        <translation>9 x squared minus 4 y squared equals 36</translation>
    </message>
    <message>
        <source>9 x の 2 乗 マイナス 4 y の 2 乗 イコール マイナス 36</source>
        <translation>9 x squared minus 4 y squared equals minus 36</translation>
    </message>
    <message>
        <source>y の 2 乗 イコール 4 x</source>
        <translation>y squared equals 4 x</translation>
    </message>
    <message>
        <source>y の 2 乗 イコール マイナス 4 x</source>
        <translation>y squared equals minus 4 x</translation>
    </message>
    <message>
        <source>r イコール 3</source>
        <translation>r equals 3</translation>
    </message>
    <message>
        <source>r イコール 4 コサイン θ</source>
        <translation>r equals 4 cos θ</translation>
    </message>
    <message>
        <source>θ イコール 3 分の π</source>
        <translation>θ equals π over 3</translation>
    </message>
    <message>
        <source>2 r イコール θ</source>
        <translation>2 r equals θ</translation>
    </message>
    <message>
        <source>r イコール サイン 4 θ</source>
        <translation>r equals sin 4 θ</translation>
    </message>
    <message>
        <source>r イコール サイン 3 分の 4 θ</source>
        <translation>r equals sin of 4 thirds θ</translation>
    </message>
    <message>
        <source>r イコール 1 プラス コサイン θ</source>
        <translation>r equals 1 plus cos θ</translation>
    </message>
    <message>
        <source>r コサイン かっこ θ マイナス 3 分の π かっこ閉じ イコール 2</source>
        <translation>r cos of the quantity θ minus π over 3, equals 2</translation>
    </message>
</context>
<context>
    <name>Explorer</name>
    <message>
        <source>近さの音オン</source>
        <translation>closeness tone on</translation>
    </message>
    <message>
        <source>近さの音オフ</source>
        <translation>closeness tone off</translation>
    </message>
    <message>
        <source>パスワードの入力</source>
        <translation>Enter Password</translation>
    </message>
    <message>
        <source>パスワードを入力して下さい｡</source>
        <translation>Please enter the password.</translation>
    </message>
    <message>
        <source>パスワードの設定</source>
        <translation>Show-Graph Password</translation>
    </message>
    <message>
        <source>グラフ表示のパスワードの設定が使えないため、グラフを表示できません。

%1

管理者は次のコマンドでパスワードを設定できます。
  sudo mirelka --set-password</source>
        <translation>The graph cannot be shown: the show-graph password setting cannot be used.

%1

An administrator can set the password with this command:
  sudo mirelka --set-password</translation>
    </message>
    <message>
        <source>音を鳴らせないため、近さの音は使えません</source>
        <translation>closeness tone not available: no sound can play</translation>
    </message>
    <message>
        <source>♪ 近さの音オン</source>
        <translation>♪ Tone on</translation>
    </message>
    <message>
        <source>音が止まったため、近さの音をオフにしました</source>
        <translation>closeness tone off: the sound stopped</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>マウスで曲線を探そう</source>
        <translation>Find the curve with the mouse</translation>
    </message>
    <message>
        <source>直交座標</source>
        <translation>Cartesian</translation>
    </message>
    <message>
        <source>極座標１</source>
        <translation>Polar 1</translation>
    </message>
    <message>
        <source>極座標２</source>
        <translation>Polar 2</translation>
    </message>
    <message>
        <source>式の値</source>
        <translation>Values of the equation</translation>
    </message>
    <message>
        <source>グラフ表示</source>
        <translation>Show graph</translation>
    </message>
    <message>
        <source>終&#x3000;了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>グラフ</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>プローブ</source>
        <translation>probe</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Mirelka について</source>
        <translation>About Mirelka</translation>
    </message>
    <message>
        <source>Mirelka は、平面曲線の方程式をマウスで探しながら学ぶプログラムです。曲線を選び、左辺と右辺が等しくなる点を探しましょう。

グラフの上のキー
矢印キー：プローブを 1 ピクセル動かす
Shift + 矢印キー：10 ピクセル動かす
Home：原点へ
Space、Return：クリックと同じく印を付ける
T：近さの音のオン・オフ

F1：このヘルプ&#x3000;Ctrl+Q：終了

先生へ：グラフ表示のパスワードは、管理者が sudo mirelka --set-password で設定します。

バージョン %1
GNU 一般公衆利用許諾書 第 3 版以降のもとで配布される自由ソフトウェアです。</source>
        <translation>Mirelka is a program for learning the equations of plane curves by hunting for them with the mouse. Choose a curve and look for the points where the left side equals the right.

Keys on the graph
Arrow keys: move the probe one pixel
Shift + arrow keys: move it ten pixels
Home: to the origin
Space, Return: mark the point, as a click does
T: the closeness tone on or off

F1: this help    Ctrl+Q: quit

For teachers: an administrator sets the show-graph password with sudo mirelka --set-password.

Version %1
Free software under the GNU General Public License, version 3 or later.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>クリックするかキーを押すと、音が出るようになります。</source>
        <translation>Sound starts with your first click or key press.</translation>
    </message>
    <message>
        <source>このブラウザーは音を出せないため、音なしで動きます。</source>
        <translation>This browser cannot play sound, so Mirelka runs without sound.</translation>
    </message>
    <message>
        <source>ブラウザーが音を止めているため、近さの音は使えません。ブラウザーの設定でこのサイトの音を許可して下さい。</source>
        <translation>The browser is blocking sound, so the closeness tone is not available. Allow sound for this site in the browser&apos;s settings.</translation>
    </message>
    <message>
        <source>終了しました。このタブを閉じて下さい。</source>
        <translation>Mirelka has ended. You can close this tab.</translation>
    </message>
    <message>
        <source>もう一度始める</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>x %1、y %2</source>
        <translation>x %1, y %2</translation>
    </message>
    <message>
        <source>r %1、θ %2 π</source>
        <translation>r %1, θ %2 π</translation>
    </message>
    <message>
        <source>左辺 %1、右辺 %2</source>
        <translation>left side %1, right side %2</translation>
    </message>
    <message>
        <source>左辺 %1、右辺 %2、曲線上</source>
        <translation>left side %1, right side %2, on the curve</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <translation>%1; %2</translation>
    </message>
</context>
</TS>
