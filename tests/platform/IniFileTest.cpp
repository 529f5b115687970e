// The settings and the component registry as earlier versions wrote them through QSettings, and as QSettings reads
// what is written now. Every kind of character that QSettings escapes, in keys and in values:
#include "platform/core/IniFile.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace talvo;

namespace {

const std::pair<QString, QString> Entries[] = {
    {QStringLiteral("Settings/MainLeft"), QStringLiteral("-150")},
    {QStringLiteral("ProgID/PromptEdit.QuestionTxtBx/CLSID"), QStringLiteral("{09104584-0FB3-11D3-B671-ACC96131DE10}")},
    {QStringLiteral("CLSID/{09104584-0FB3-11D3-B671-ACC96131DE10}/Library"),
     QStringLiteral("/a b/lib;Prompt,Edit=.so")},
    {QStringLiteral("Shared Tools/MSINFO/PATH"), QStringLiteral(" both ends ")},
    {QStringLiteral("TopLevel"), QStringLiteral("say \"hi\" C:\\x\\")},
    {QStringLiteral("General/Controls"), QStringLiteral("a\tb\nc\rd\x01") + QStringLiteral("7f\x7f")},
    {QStringLiteral("v/Typed"), QStringLiteral("@Variant(x)")},
    {QStringLiteral("Ünï/ключ"), QStringLiteral("é中😀")},
    {QStringLiteral("v/Nul"), QStringLiteral("a") + QChar(0) + QStringLiteral("1")},
    {QStringLiteral("v/Empty"), QString()},
    {QStringLiteral("v/At"), QStringLiteral("@@")},
};

// What QSettings wrote, and lines that only a hand could have written (comments, continued lines, a key given twice),
// read as QSettings reads them; what is written here reads the same there.
TEST(IniFile, ReadsWhatQSettingsReadsAndWritesWhatItReadsTheSame)
{
    QTemporaryDir folder;
    const QString theirs = folder.filePath(QStringLiteral("theirs.ini"));
    const QString ours = folder.filePath(QStringLiteral("ours.ini"));
    {
        QSettings settings(theirs, QSettings::IniFormat);
        for (const auto& [key, value] : Entries)
            settings.setValue(key, value);
        settings.setValue(QStringLiteral("v/List"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
    }
    QFile hand(theirs);
    ASSERT_TRUE(hand.open(QIODevice::Append));
    hand.write("[general]\n; comment = no key\nroot = one ; two\n[%general]\nlower=\"a;b\" \n[Group%20A]\n"
               "key%U00E9\\sub = \\x41\\102\\q \\\n  tail \\\nkey%U00E9\\sub=again\\t\nspaced =  \" in \"  \n"
               "rect=@Rect(1 2 3 4)\nnone=@Invalid()\nquoted=\"x\ny\"\n");
    hand.close();
    QString reason;
    const auto read = ReadIniFile(theirs, QStringLiteral("settings file"), &reason);
    ASSERT_TRUE(read) << reason.toStdString();
    const QSettings reference(theirs, QSettings::IniFormat);
    ASSERT_EQ(reference.allKeys().size(), qsizetype(std::size(Entries)) + 8);
    for (const QString& key : reference.allKeys()) {
        const QVariant value = reference.value(key);
        const auto text = value.typeId() == QMetaType::QString ? std::optional(value.toString()) : std::nullopt;
        EXPECT_EQ(read->Text(key), text) << key.toStdString();
    }
    IniFile written;
    for (const auto& [key, value] : Entries)
        written.SetText(key, value);
    ASSERT_TRUE(SaveIniFile(ours, written, &reason)) << reason.toStdString();
    const QSettings settings(ours, QSettings::IniFormat);
    EXPECT_EQ(settings.allKeys().size(), qsizetype(std::size(Entries)));
    for (const auto& [key, value] : Entries)
        EXPECT_EQ(settings.value(key).toString(), value) << key.toStdString();
}

} // namespace
