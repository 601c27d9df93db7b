// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxiliary/about.h"

#include "core/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tallyra {

QString program_version() {
    // The text comes from TALLYRA_VERSION, which the build has to define as a string literal for
    // this line to compile.
    return QStringLiteral(TALLYRA_VERSION);
}

QString credits_text() {
    // Each entry becomes one line of the credits; the two empty QString entries become blank lines
    // between the blocks once joined.
    const QStringList lines = {
        QStringLiteral("Tallyra ") + program_version(),
        QStringLiteral("برنامج لإحصاء آيات القرآن الكريم وكلماته وحروفه بالرسم الأول"),
        QString(),
        QStringLiteral("يعد الآيات والكلمات والحروف في القرآن كله وفي السورة والآية والنص المحدد،"),
        QStringLiteral("ويبحث عما يبدأ بعبارة أو ينتهي بها أو يحويها أو له عدد معين من الكلمات "
                       "أو الحروف،"),
        QStringLiteral(
            "ويحصي الآيات المكررة وتكرار الكلمات، ويحلل كل عدد إلى جداء عوامله الأولية،"),
        QStringLiteral("بواو العطف مفصولة عن الكلمة التي تليها أو موصولة بها."),
        QString(),
        QStringLiteral("مصدر النص: مشروع تنزيل (Tanzil Project, tanzil.net)، النص العثماني"),
        QStringLiteral("مجردا إلى الرسم الأول: أ إ ٱ ألفا، ؤ واوا، ئ ى ياء، ة هاء،"),
        QStringLiteral("وحذفت الهمزة المفردة والتطويل وكل علامات الضبط والوقف."),
        QStringLiteral("فصل واو العطف وما في حكمها: التحليل الصرفي لمدونة القرآن العربية"),
        QStringLiteral("(Quranic Arabic Corpus, corpus.quran.com)."),
        QStringLiteral("يُذكر المصدران مع كل نشر لهذا النص، مع الشكر لهما."),
    };
    // Joined with a bare LF between entries and none after the last, so the text ends on the final
    // source line.
    return lines.join(u'\n');
}

QByteArray rules_document() {
    QFile resource(QStringLiteral(":/Resource_1"));
    // A resource that cannot be opened gives an empty array, which write_rules_document takes as
    // nothing to write.
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

QString write_rules_document(const QString& folder) {
    // absoluteFilePath resolves a relative folder against the current directory before the name is
    // appended.
    const QString path = QDir(folder).absoluteFilePath(kRulesFileName);
    const QByteArray bytes = rules_document();
    // With no bytes nothing is written, so a copy an earlier run left there stays as it is.
    if (!bytes.isEmpty())
        write_file(path, bytes);
    // The result of write_file is not looked at: this check alone decides the answer, the fresh
    // copy or an older one if a file is there, and empty otherwise, also when a folder has that
    // name.
    return QFileInfo(path).isFile() ? path : QString();
}

const QStringList& calculator_programs() {
    // A function-local static, built on the first call and shared afterwards; its order is the
    // order of preference in find_calculator.
    static const QStringList programs = {
        QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
        QStringLiteral("qalculate-qt"),     QStringLiteral("qalculate-gtk"),
        QStringLiteral("galculator"),       QStringLiteral("mate-calc"),
        QStringLiteral("speedcrunch"),      QStringLiteral("xcalc"),
    };
    return programs;
}

QString find_calculator(const QStringList& paths) {
    // Returns on the first name found, so an earlier entry wins even when a later one is installed
    // too; an empty `paths` makes findExecutable search PATH.
    for (const QString& name : calculator_programs())
        if (const QString found = QStandardPaths::findExecutable(name, paths); !found.isEmpty())
            return found;
    return {};
}

} // namespace tallyra
