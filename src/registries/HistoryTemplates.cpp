/*
 * Holds the fixed tables behind the accounting history templates and the text rules for lines that
 * contain markers. The vocabulary drives dropping a marker into a line, finding the parts to show
 * in bold and warning about long markers, while the template table gives the column names. Nothing
 * here keeps state beyond these constant lists.
 */
#include "registries/HistoryTemplates.h"

namespace kv::registries {

// Two rules hold for each entry: the marker is in upper case, because lines are upper-cased before
// the search, and the number equals its length, because negritos uses it as the length of the bold
// part ("<CHEQUE>" is 8).
const QList<HistoryTemplates::Marcador>& HistoryTemplates::vocabulario()
{
    static const QList<Marcador> lista = {
        {"Data Emissão", "<DATAEMIS>", 10, false},
        {"Data Vencimento", "<DATAVENC>", 10, false},
        {"Número do Documento", "<NDOCUMENTO>", 12, false},
        {"Data Baixa", "<DTABAIXA>", 10, false},
        {"Valor Baixado", "<VALORBAIXADO>", 14, false},
        {"Número lançamento", "<LANCAMENTO>", 12, false},
        {"Cheque", "<CHEQUE>", 8, false},
        {"Descrição do Item", "<DESCRICAOITEM>", 15, true},
        {"Linha de Observação 1", "<OBSERVACAO1>", 13, true},
        {"Linha de Observação 2", "<OBSERVACAO2>", 13, true},
        {"Linha de Observação 3", "<OBSERVACAO3>", 13, true},
        {"Linha de Observação 4", "<OBSERVACAO4>", 13, true},
        {"Portador", "<PORTADOR>", 10, true},
        {"Histórico Contábil", "<HISTORICOCONTABIL>", 19, true},
    };
    return lista;
}

const QList<HistoryTemplates::Modelo>& HistoryTemplates::modelos()
{
    static const QList<Modelo> lista = {
        {"Baixa Despesas", "Descrição débito", "CO_DESCRDEB", true},
        {"Baixa Despesas", "Descrição crédito", "CO_DESCRCRED", false},
        {"Baixa Receitas", "Descrição crédito", "CO_BXCLIDESCRCRED", false},
        {"Baixa Receitas", "Descrição débito", "CO_BXCLIDESCRDEB", true},
        {"Provisão Despesas", "Descrição débito", "CO_PROVFORDESCRDEB", true},
        {"Provisão Despesas", "Descrição crédito", "CO_PROVFORDESCRCRED", false},
        {"Provisão Receitas", "Descrição débito", "CO_PROVCLIDESCRDEB", true},
        {"Provisão Receitas", "Descrição crédito", "CO_PROVCLIDESCRCRED", false},
    };
    return lista;
}

// Numbers each template's prefix from 1 to kLinhas, so CO_DESCRDEB gives CO_DESCRDEB1,
// CO_DESCRDEB2 and so on, template by template.
QStringList HistoryTemplates::colunas()
{
    QStringList nomes;
    for (const Modelo& m : modelos())
        for (int i = 1; i <= kLinhas; ++i)
            nomes << QString::fromLatin1(m.prefixo) + QString::number(i);
    return nomes;
}

const QList<HistoryTemplates::PartidaSimples>& HistoryTemplates::partidasSimples()
{
    static const QList<PartidaSimples> lista = {
        {"Baixa Despesas", "CO_PARTIDASIMPLESDESP"},
        {"Baixa Receitas", "CO_PARTIDASIMPLESREC"},
        {"Provisão Despesas", "CO_PARTIDASIMPLESPROVDESP"},
        {"Provisão Receitas", "CO_PARTIDASIMPLESPROVREC"},
    };
    return lista;
}

QString HistoryTemplates::legendaDebito(bool partidaSimples)
{
    return QString::fromUtf8(partidaSimples ? "Histórico do Lançamento" : "Descrição débito");
}

// The marker goes at the end of the line, and the joined text is cut to kLargura characters. An
// unknown caption leaves the line as it was.
QString HistoryTemplates::soltar(const QString& linha, const QString& legenda)
{
    for (const Marcador& m : vocabulario())
        if (legenda == QString::fromUtf8(m.legenda))
            return (linha + QString::fromLatin1(m.marcador)).left(kLargura);
    return linha;
}

// Finds markers typed in any case. Each marker is reported once, at its first place, and the
// result follows the vocabulary's order, not the positions in the line.
QList<HistoryTemplates::Trecho> HistoryTemplates::negritos(const QString& linha)
{
    const QString maiusculas = linha.toUpper();
    QList<Trecho> trechos;
    for (const Marcador& m : vocabulario()) {
        const int pos = maiusculas.indexOf(QString::fromLatin1(m.marcador));
        if (pos >= 0)
            trechos << Trecho{pos, m.comprimento};
    }
    return trechos;
}

// A long marker has to be alone on its line: "<PORTADOR>" gives false, "Pago <PORTADOR>" gives
// true, and so does a single extra blank. Short markers such as "<CHEQUE>" may share a line.
bool HistoryTemplates::avisoLinhaLonga(const QString& linha)
{
    const QString maiusculas = linha.toUpper();
    for (const Marcador& m : vocabulario()) {
        const QString marcador = QString::fromLatin1(m.marcador);
        if (m.longo && maiusculas.contains(marcador) && maiusculas != marcador)
            return true;
    }
    return false;
}

}  // namespace kv::registries
