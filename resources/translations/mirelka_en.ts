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
    <message>
        <source>印を付けました</source>
        <translation>marked</translation>
    </message>
    <message>
        <source>曲線を描きました</source>
        <translation>the curve is drawn</translation>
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
    <message>
        <source>曲線</source>
        <translation>Curves</translation>
    </message>
</context>
<context>
    <name>GraphButtons</name>
    <message>
        <source>プローブを左へ 1 ピクセル</source>
        <translation>Probe one pixel left</translation>
    </message>
    <message>
        <source>プローブを上へ 1 ピクセル</source>
        <translation>Probe one pixel up</translation>
    </message>
    <message>
        <source>プローブを下へ 1 ピクセル</source>
        <translation>Probe one pixel down</translation>
    </message>
    <message>
        <source>プローブを右へ 1 ピクセル</source>
        <translation>Probe one pixel right</translation>
    </message>
    <message>
        <source>原点</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>プローブを原点へ</source>
        <translation>Probe to the origin</translation>
    </message>
    <message>
        <source>印</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>プローブの点に印を付ける</source>
        <translation>Mark the probe’s point</translation>
    </message>
    <message>
        <source>♪</source>
        <translation>♪</translation>
    </message>
    <message>
        <source>近さの音のオン・オフ</source>
        <translation>Closeness tone on or off</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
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

指やペンで：グラフに触れると、指の少し上にプローブが出て、その点の値が表示されます。曲線の上で指を離すと印が付きます。

F1：このヘルプ&#x3000;Ctrl+Q：終了
Ctrl+S：グラフを画像（PNG）で保存&#x3000;Ctrl+C：コピー&#x3000;Ctrl+P：印刷

先生へ：グラフ表示のパスワードは、管理者が次のコマンドで設定します。
  sudo mirelka --set-password

バージョン %1
GNU 一般公衆利用許諾書 第 3 版以降のもとで配布される自由ソフトウェアです。</source>
        <translation>Mirelka is a program for learning the equations of plane curves by hunting for them with the mouse. Choose a curve and look for the points where the left side equals the right.

Keys on the graph
Arrow keys: move the probe one pixel
Shift + arrow keys: move it ten pixels
Home: to the origin
Space, Return: mark the point, as a click does
T: the closeness tone on or off

With a finger or a pen: touch the graph and the probe appears a little above your finger, with the values at its point. Lift your finger on the curve to leave a mark.

F1: this help    Ctrl+Q: quit
Ctrl+S: save the graph as a picture (PNG)    Ctrl+C: copy it    Ctrl+P: print it

For teachers: an administrator sets the show-graph password with this command:
  sudo mirelka --set-password

Version %1
Free software under the GNU General Public License, version 3 or later.</translation>
    </message>
</context>
<context>
    <name>Page</name>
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
    <message>
        <source>画面に触れるか、クリックするかキーを押すと、音が出るようになります。</source>
        <translation>Touch the screen, click or press a key to turn the sound on.</translation>
    </message>
    <message>
        <source>音が出ません。音なしで動きます。</source>
        <translation>No sound: Mirelka runs without it.</translation>
    </message>
    <message>
        <source>グラフの操作</source>
        <translation>Graph controls</translation>
    </message>
    <message>
        <source>グラフ表示</source>
        <translation>Show graph</translation>
    </message>
    <message>
        <source>ブラウザーがパスワードを確かめる worker を動かせないため、グラフを表示できません。このサイトの Content-Security-Policy が worker を止めているなら、サイトの管理者は worker-src に &apos;self&apos; を許して下さい。</source>
        <translation>The browser cannot run the worker that checks the password, so the graph cannot be shown. If the site&apos;s Content-Security-Policy refuses workers, the site&apos;s administrator must allow &apos;self&apos; in its worker-src.</translation>
    </message>
    <message>
        <source>このサイトの Content-Security-Policy が service worker を止めているため、オフラインでは使えません。サイトの管理者は worker-src に &apos;self&apos; を許して下さい。</source>
        <translation>The site&apos;s Content-Security-Policy refuses the service worker, so Mirelka cannot be used offline. The site&apos;s administrator must allow &apos;self&apos; in its worker-src.</translation>
    </message>
    <message>
        <source>Mirelka は、平面曲線の方程式をマウスで探しながら学ぶプログラムです。曲線を選び、左辺と右辺が等しくなる点を探しましょう。

グラフの上のキー
矢印キー：プローブを 1 ピクセル動かす
Shift + 矢印キー：10 ピクセル動かす
Home：原点へ
Space、Return：クリックと同じく印を付ける
T：近さの音のオン・オフ

指やペンで：グラフに触れると、指の少し上にプローブが出て、その点の値が表示されます。曲線の上で指を離すと印が付きます。タッチ画面では、下のボタンがグラフの上のキーの代わりになります。

F1：このヘルプ&#x3000;終&#x3000;了ボタン：このページを終える
Ctrl+S：グラフを画像（PNG）で保存

先生へ：グラフ表示のパスワードは、このサイトのフォルダーの show-graph-password ファイルで決まります。ファイルは set-password.html のページで作れます。

バージョン %1
GNU 一般公衆利用許諾書 第 3 版以降のもとで配布される自由ソフトウェアです。ソースは、このサイトの mirelka-source.tar.gz にあります。</source>
        <translation>Mirelka is a program for learning the equations of plane curves by hunting for them with the mouse. Choose a curve and look for the points where the left side equals the right.

Keys on the graph
Arrow keys: move the probe one pixel
Shift + arrow keys: move it ten pixels
Home: to the origin
Space, Return: mark the point, as a click does
T: the closeness tone on or off

With a finger or a pen: touch the graph and the probe appears a little above your finger, with the values at its point. Lift your finger on the curve to leave a mark. On a touch screen, the buttons below stand in for the keys on the graph.

F1: this help    The Quit button: end this page
Ctrl+S: save the graph as a picture (PNG)

For teachers: the show-graph password is set by the file show-graph-password in this site&apos;s folder. The page set-password.html makes the file.

Version %1
Free software under the GNU General Public License, version 3 or later. Its source is on this site: mirelka-source.tar.gz.</translation>
    </message>
    <message>
        <source>グラフ表示のパスワードの設定が使えないため、グラフを表示できません。

%1

先生は、このサイトの set-password.html で show-graph-password ファイルを作り、index.html の横に置いて下さい。</source>
        <translation>The graph cannot be shown: the show-graph password setting cannot be used.

%1

A teacher can make the file show-graph-password with this site&apos;s set-password.html and put it beside index.html.</translation>
    </message>
</context>
<context>
    <name>PasswordPage</name>
    <message>
        <source>グラフ表示のパスワードの設定</source>
        <translation>The Show-Graph Password</translation>
    </message>
    <message>
        <source>新しいパスワードを 2 回入力して下さい。このブラウザーの中で、パスワードのダイジェスト（Argon2id）だけを持つ show-graph-password ファイルを作ります。パスワードはどこにも送られません。</source>
        <translation>Type the new password twice. This browser makes the file show-graph-password, which holds only the password&apos;s digest (Argon2id). The password is sent nowhere.</translation>
    </message>
    <message>
        <source>新しいパスワード</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>もう一度</source>
        <translation>Once more</translation>
    </message>
    <message>
        <source>ファイルを作る</source>
        <translation>Make the file</translation>
    </message>
    <message>
        <source>ダイジェストを計算しています…</source>
        <translation>Forming the digest…</translation>
    </message>
    <message>
        <source>show-graph-password ファイルを保存しました。サイトのフォルダーの index.html の横に置いて下さい。そのときから、グラフ表示はこのパスワードを求めます。</source>
        <translation>The file show-graph-password is saved. Put it in the site&apos;s folder, beside index.html: from then on, Show graph asks for this password.</translation>
    </message>
    <message>
        <source>ファイルを作れませんでした：%1</source>
        <translation>The file could not be made: %1</translation>
    </message>
    <message>
        <source>2 回の入力が違います。</source>
        <translation>The two entries differ.</translation>
    </message>
    <message>
        <source>空のパスワードは使えません。</source>
        <translation>An empty password is not allowed.</translation>
    </message>
    <message>
        <source>パスワードは 4096 バイトまでです。</source>
        <translation>A password is at most 4096 bytes.</translation>
    </message>
    <message>
        <source>パスワードに使えない文字があります。</source>
        <translation>The password holds a character that cannot be used.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>グラフを画像で保存</source>
        <translation>Save the graph as a picture</translation>
    </message>
    <message>
        <source>グラフの印刷</source>
        <translation>Print the graph</translation>
    </message>
    <message>
        <source>グラフの画像</source>
        <translation>Picture of the graph</translation>
    </message>
    <message>
        <source>グラフの画像を保存できませんでした。

%1</source>
        <translation>The picture of the graph could not be saved.

%1</translation>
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
