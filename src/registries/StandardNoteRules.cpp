/*
 * Moves note lines between the record's numbered OBS columns and a string list, and holds that
 * list to the company's line and column limits. The limits are read once by the caller and passed
 * in, both for the check of each key while typing and for the check of the whole text at saving.
 */
#include "registries/StandardNoteRules.h"

#include "db/DataSet.h"
#include "db/Statement.h"

#include <QSqlQuery>

namespace kv::registries {

namespace {

QString coluna(int i)
{
    return QStringLiteral("OBS%1").arg(i);
}

}  // namespace

StandardNoteRules::Limites StandardNoteRules::limites(const QString& empresa, QSqlDatabase db)
{
    QSqlQuery q = db::executeStatement(
        db,
        QStringLiteral("Select CO_LIMITE_LINHAS_OBS_PADRAO, CO_LIMITE_COLUNAS_OBS_PADRAO from Codigos "
                       "where CecodEmp = :Data1"),
        [&](const QString&) -> std::optional<QVariant> { return empresa; });
    // Without a row both limits stay 0, and `verificar` then refuses even a single one-character
    // line.
    Limites l;
    if (kv::db::nextRow(q)) {
        l.linhas = q.value(0).toInt();
        l.colunas = q.value(1).toInt();
    }
    return l;
}

QStringList StandardNoteRules::linhasDoRegistro(const db::DataSet& dataSet)
{
    QStringList linhas;
    // Gaps close up: with only OBS1 and OBS3 filled the list has two lines, and writing it back
    // puts them in OBS1 and OBS2.
    for (int i = 1; i <= kLinhas; ++i) {
        const QString texto = dataSet.value(coluna(i)).toString();
        if (!texto.isEmpty())
            linhas << texto;
    }
    return linhas;
}

void StandardNoteRules::gravarLinhas(db::DataSet& dataSet, const QStringList& linhas)
{
    // Every column is written, so text left from a longer earlier note is cleared.
    for (int i = 1; i <= kLinhas; ++i)
        dataSet.setValue(coluna(i), i <= linhas.size() ? linhas.at(i - 1) : QString());
}

QString StandardNoteRules::verificar(const QStringList& linhas, const Limites& limites)
{
    // Columns are checked before lines, so text that breaks both limits gets the column message.
    for (const QString& linha : linhas)
        if (linha.size() > limites.colunas)
            return QStringLiteral("Limite de Colunas Permitida Execedeu.");
    if (linhas.size() > limites.linhas)
        return QStringLiteral("Limite de Linhas Permitida Execedeu.");
    return {};
}

bool StandardNoteRules::teclaAceita(Tecla tecla, int linha, int coluna, const Limites& limites)
{
    if (linha > limites.linhas)
        return false;
    if (tecla == Tecla::Enter || tecla == Tecla::Baixo)
        return linha < limites.linhas;
    if (tecla == Tecla::Backspace)
        return true;
    // The caret column is where the next character lands: with a limit of 60, column 60 is
    // accepted and 61 refused.
    return coluna <= limites.colunas;
}

}  // namespace kv::registries
