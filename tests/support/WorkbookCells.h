#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace testsupport {

// The cells of the workbook's first sheet as "B3=text" lines, read by an
// independent reader (Python's zip and XML modules); empty when there is none.
// With typed, a number cell reads "B3=n:12" and any other "B3=s:text".
inline QStringList workbookCells(const QString& path, bool typed = false) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) return {};
    static const char* const kReader = R"(
import sys, zipfile, xml.etree.ElementTree as ET
typed = sys.argv[2] == '1'
ns = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'}
z = zipfile.ZipFile(sys.argv[1])
shared = []
if 'xl/sharedStrings.xml' in z.namelist():
    for si in ET.fromstring(z.read('xl/sharedStrings.xml')).findall('m:si', ns):
        shared.append(''.join(t.text or '' for t in si.iter('{%s}t' % ns['m'])))
sheet = ET.fromstring(z.read('xl/worksheets/sheet1.xml'))
for c in sheet.iter('{%s}c' % ns['m']):
    v = c.find('m:v', ns)
    text = c.find('m:is/m:t', ns)
    if v is not None:
        value = shared[int(v.text)] if c.get('t') == 's' else v.text
    elif text is not None:
        value = text.text
    else:
        continue
    if typed:
        value = ('n:' if c.get('t') in (None, 'n') else 's:') + value
    sys.stdout.buffer.write((c.get('r') + '=' + value + '\n').encode('utf-8'))
for m in sheet.iter('{%s}mergeCell' % ns['m']):
    sys.stdout.buffer.write(('merge=' + m.get('ref') + '\n').encode('utf-8'))
)";
    QProcess p;
    const QString form = typed ? QStringLiteral("1") : QStringLiteral("0");
    p.start(python, {QStringLiteral("-c"), QString::fromLatin1(kReader), path, form});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {QStringLiteral("reader failed: ") + p.readAllStandardError()};
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace testsupport
