#pragma once
// The shared table of interaction cases (interaction_cases.json, built into
// each test program that runs it as the resource :/tests/interaction_cases.json):
// steps a user takes and the enabled states, collapsed groups and edit
// texts they must leave.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QtTest>

struct InteractionCase {
    QString name;
    QStringList steps;
    QStringList disabled;
    QStringList closed;
    QMap<QString, QString> texts;
};

// One step: "Name=text" types a count and leaves the field, "Name" clicks a check box, "Name#i"
// picks item i of a list, "Name:text" sets an edit's text.
struct InteractionStep {
    enum Kind { Count, Click, Pick, Text } kind;
    QString name;
    QString text;
    int index = 0;
};

inline InteractionStep ParseInteractionStep(const QString& step)
{
    for (const auto& [mark, kind] : {std::pair{u'=', InteractionStep::Count}, std::pair{u'#', InteractionStep::Pick},
                                     std::pair{u':', InteractionStep::Text}}) {
        const qsizetype at = step.indexOf(mark);
        if (at > 0)
            return {kind, step.left(at), step.mid(at + 1), step.mid(at + 1).toInt()};
    }
    return {InteractionStep::Click, step, {}, 0};
}

inline QList<InteractionCase> LoadInteractionCases()
{
    QFile file(QStringLiteral(":/tests/interaction_cases.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The interaction cases are not built into the test");
    const auto strings = [](const QJsonValue& value) {
        QStringList list;
        for (const QJsonValue& item : value.toArray())
            list << item.toString();
        return list;
    };
    QList<InteractionCase> cases;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).object().value(u"cases").toArray()) {
        const QJsonObject object = value.toObject();
        InteractionCase one{object.value(u"name").toString(),
                            strings(object.value(u"steps")),
                            strings(object.value(u"disabled")),
                            strings(object.value(u"closed")),
                            {}};
        const QJsonObject texts = object.value(u"texts").toObject();
        for (auto text = texts.begin(); text != texts.end(); ++text)
            one.texts.insert(text.key(), text.value().toString());
        cases << one;
    }
    if (cases.size() < 2)
        qFatal("The interaction cases did not load");
    return cases;
}

// A data row for each case, by its index.
inline void AddInteractionRows()
{
    QTest::addColumn<int>("index");
    const QList<InteractionCase> cases = LoadInteractionCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(qPrintable(cases[i].name)) << i;
}
