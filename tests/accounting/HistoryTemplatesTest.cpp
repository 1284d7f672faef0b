#include "accounting/HistoryTemplates.h"

#include <gtest/gtest.h>

namespace kv::accounting {
namespace {

DadosHistorico titulo(LadoHistorico lado = LadoHistorico::Pagar)
{
    DadosHistorico d;
    d.lado = lado;
    d.emissao = QDate(2025, 3, 1);
    d.vencimento = QDate(2025, 3, 31);
    d.baixa = QDate(2025, 4, 2);
    d.duplicata = " 123/A ";
    d.valorBaixado = Decimal::fromString("1234.56");
    d.registro = "45";
    d.cheque = "CH9";
    d.aviso = "AV7";
    d.observacoes = {"OBS1", "OBS2", "OBS3", "OBS4"};
    d.portador = "BANCO X";
    return d;
}

TEST(HistoryTemplates, EveryTagIsReplacedOnceWithoutRegardToCase)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    struct Caso {
        const char* modelo;
        LadoHistorico lado;
        const char* esperado;
    };
    const Caso casos[] = {
        {"<DATAEMIS>|<DATAVENC>|<DTABAIXA>", LadoHistorico::Pagar, "01/03/2025|31/03/2025|02/04/2025"},
        {"DUPL <ndocumento> LANC <Lancamento>", LadoHistorico::Pagar, "DUPL 123/A LANC 45"},
        {"VALOR <VALORBAIXADO>", LadoHistorico::Pagar, "VALOR 1.234,56"},
        {"CH <CHEQUE> <CHEQUE>", LadoHistorico::Pagar, "CH CH9 <CHEQUE>"},
        {"CH <CHEQUE>", LadoHistorico::Receber, "CH AV7"},
        {"<OBSERVACAO1><OBSERVACAO2><OBSERVACAO3><OBSERVACAO4> <PORTADOR>", LadoHistorico::Pagar,
         "OBS1OBS2OBS3OBS4 BANCO X"},
        {"[<DESCRICAOITEM>]", LadoHistorico::Pagar, "[                                        ]"},
        {"H<HISTORICOCONTABIL>H", LadoHistorico::Pagar, "HH"},
        // Only the first line feed and the first carriage return go.
        {"   SEM TAGS\r\nLINHA\n  ", LadoHistorico::Pagar, "SEM TAGSLINHA\n  "},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MontarHistorico(c.modelo, titulo(c.lado), br), c.esperado) << c.modelo;

    DadosHistorico vazio = titulo();
    vazio.vencimento = QDate();
    vazio.descricaoItem = QString("  PECAS  ");
    EXPECT_EQ(MontarHistorico("V<DATAVENC>V <DESCRICAOITEM>", vazio, br), "V          V PECAS");
    EXPECT_EQ(ValorHistorico(Decimal::fromString("1234567.5"), QLocale::c()), "1,234,567.50");
    EXPECT_EQ(ValorHistorico(Decimal::fromString("0"), br), "0,00");
}

// Each tag is searched in the text as it stands after the tags before it:
// a value put in that holds a later tag, or a stray "<" of the template,
// gives what the tags' order says.
TEST(HistoryTemplates, ATagBroughtByAValueIsReplacedInTheTagsOrder)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    DadosHistorico d = titulo();
    d.duplicata = "<portador>";
    EXPECT_EQ(MontarHistorico("D <NDOCUMENTO> P <PORTADOR>", d, br), "D BANCO X P <PORTADOR>");
    // A tag before NDOCUMENTO in the tags' order is not searched again.
    d.duplicata = "<DATAEMIS>";
    EXPECT_EQ(MontarHistorico("<NDOCUMENTO>", d, br), "<DATAEMIS>");
    // A "<" of the template's own, a tag made up of it and a value.
    d.duplicata = "PORTADOR>";
    EXPECT_EQ(MontarHistorico("< <<NDOCUMENTO>", d, br), "< BANCO X");
    d.duplicata = "X";
    EXPECT_EQ(MontarHistorico("< <<NDOCUMENTO>", d, br), "< <X");
}

TEST(HistoryTemplates, AHistoryReadsTheItemOnlyWhereATagOfItCanComeUp)
{
    ModelosHistorico m;
    m.pagarDebito[0] = "PAGTO DUP <NDOCUMENTO>";
    m.receberCredito[1] = "RECTO <ndocumento> <PORTADOR>";
    const DadosHistorico d = titulo();
    EXPECT_FALSE(HistoricoLeItem(m, d));
    struct Caso {
        const char* modelo;
        bool le;
    };
    const Caso casos[] = {
        {"ITEM <DESCRICAOITEM>", true},
        {"<historicocontabil>", true},
        {"A < B <NDOCUMENTO>", true},            // a stray "<" may make a tag up with a value
        {"<NDOCUMENTO> <NDOCUMENTO>", true},     // the second one stays and may meet a value's
        {"<CHEQUE> <PORTADOR> <DTABAIXA>", false},
    };
    for (const Caso& c : casos) {
        ModelosHistorico outro = m;
        outro.receberDebito[4] = c.modelo;
        EXPECT_EQ(HistoricoLeItem(outro, d), c.le) << c.modelo;
    }
    DadosHistorico comTag = d;
    comTag.observacoes[2] = "VER <DESCRICAOITEM>";
    EXPECT_TRUE(HistoricoLeItem(m, comTag));
}

TEST(HistoryTemplates, TheTemplateLineIsChosenBySideAndFlags)
{
    ModelosHistorico m;
    m.pagarDebito[0] = "PD1";
    m.pagarCredito[4] = "PC5";
    m.receberDebito[1] = "RD2";
    m.receberCredito[2] = "RC3";
    EXPECT_EQ(ModeloHistorico(m, 1, true, true, LadoHistorico::Pagar), "PD1");
    EXPECT_EQ(ModeloHistorico(m, 5, false, true, LadoHistorico::Pagar), "PC5");
    EXPECT_EQ(ModeloHistorico(m, 2, true, false, LadoHistorico::Receber), "RD2");
    EXPECT_EQ(ModeloHistorico(m, 3, false, true, LadoHistorico::Receber), "RC3");
    EXPECT_EQ(ModeloHistorico(m, 1, false, false, LadoHistorico::Pagar), "");
    EXPECT_EQ(ModeloHistorico(m, 0, true, false, LadoHistorico::Pagar), "");
    EXPECT_EQ(ModeloHistorico(m, 6, true, false, LadoHistorico::Pagar), "");
}

TEST(HistoryTemplates, TheFiveLinesAreReflowedAtBlanksIntoLinesOfForty)
{
    using Linhas = std::array<QString, 5>;
    const QString quarenta = "PAGAMENTO REFERENTE A DUPLICATA NUMERO12";  // 40 characters, a word broken
    ASSERT_EQ(quarenta.size(), 40);
    EXPECT_EQ(AjustarLinhasHistorico({quarenta, "34 DO FORNECEDOR", "", "", ""}),
              (Linhas{"PAGAMENTO REFERENTE A DUPLICATA", "NUMERO1234 DO FORNECEDOR", "", "", ""}));
    EXPECT_EQ(AjustarLinhasHistorico({QString(50, 'X'), "", "", "", ""}),
              (Linhas{QString(40, 'X'), QString(10, 'X'), "", "", ""}));
    // Runs of blanks inside a line stay.
    EXPECT_EQ(AjustarLinhasHistorico({"  A    B  ", "", "C", "", ""}), (Linhas{"A    B C", "", "", "", ""}));
    // More than fits in five lines is dropped.
    Linhas longas;
    for (QString& l : longas)
        l = "PALAVRA PALAVRA PALAVRA PALAVRA PALAVRA";  // 39 characters
    longas[4] += " MAIS TEXTO";
    const Linhas saida = AjustarLinhasHistorico(longas);
    for (const QString& l : saida) {
        EXPECT_LE(l.size(), 40);
        EXPECT_FALSE(l.isEmpty());
    }
    EXPECT_EQ(saida[4], "PALAVRA PALAVRA PALAVRA PALAVRA PALAVRA");
}

}  // namespace
}  // namespace kv::accounting
