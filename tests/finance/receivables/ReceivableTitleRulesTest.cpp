#include "finance/receivables/ReceivableTitleRules.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::finance::receivables {
namespace {

namespace TR = ReceivableTitleRules;

Decimal d(const char* t)
{
    return Decimal::fromString(QString::fromLatin1(t));
}

TEST(ReceivableTitleRulesTest, HeaderCodesAreWrittenWithTheirWidths)
{
    EXPECT_EQ(TR::codigoEmpresa(QStringLiteral("1")), QStringLiteral("0001"));
    EXPECT_EQ(TR::codigoEmpresa(QStringLiteral("AB")), QString());
    EXPECT_EQ(TR::codigoCliente(QStringLiteral("12")), QStringLiteral("00012"));
    EXPECT_EQ(TR::codigoCliente(QStringLiteral("  ")), QString());
    EXPECT_EQ(TR::codigoTipo(QStringLiteral("7")), QStringLiteral("0007"));
    EXPECT_EQ(TR::codigoTipo(QStringLiteral("A1")), QStringLiteral("0000"));
    EXPECT_EQ(TR::codigoTipo(QString()), QString());
    EXPECT_EQ(TR::documentoDigitado(QStringLiteral("123"), true), QStringLiteral("000123"));
    EXPECT_EQ(TR::documentoDigitado(QStringLiteral("NF123"), true), QStringLiteral("NF123"));
    EXPECT_EQ(TR::documentoDigitado(QStringLiteral("123"), false), QStringLiteral("123"));
}

TEST(ReceivableTitleRulesTest, InstalmentFieldReadsNumberAndCount)
{
    struct Caso {
        const char* digitado;
        int parcela, total;
        const char* texto;
    };
    for (const Caso& c : {Caso{"2  /5  ", 2, 5, "002/005"}, Caso{"   /   ", 1, 1, "001/001"}, Caso{"", 1, 1, "001/001"},
                          Caso{"AB /3  ", 1, 3, "001/003"}, Caso{"010/012", 10, 12, "010/012"}, Caso{"1/3", 1, 3, "001/003"}}) {
        const TR::ParcelaDigitada p = TR::lerParcela(QString::fromLatin1(c.digitado));
        EXPECT_EQ(p.parcela, c.parcela) << c.digitado;
        EXPECT_EQ(p.total, c.total) << c.digitado;
        EXPECT_EQ(p.texto(), QString::fromLatin1(c.texto));
    }
}

TEST(ReceivableTitleRulesTest, TypeProposesADateWithoutTimeOfDay)
{
    const QDate hoje(2026, 12, 16);
    EXPECT_EQ(TR::vencimentoDoTipo(hoje, 10, true), QDate(2027, 1, 2));
    EXPECT_EQ(TR::vencimentoDoTipo(hoje, 10, false), QDate(2026, 12, 26));
}

TEST(ReceivableTitleRulesTest, DocumentNumberOfEachInstalment)
{
    const QString sep = QStringLiteral("/");
    const QString a = QStringLiteral("A");
    EXPECT_EQ(TR::numeroDocumento(QStringLiteral("123"), true, true, true, sep, a), QStringLiteral("000000123/A"));
    EXPECT_EQ(TR::numeroDocumento(QStringLiteral("123"), true, true, false, sep, a), QStringLiteral("123/A"));
    EXPECT_EQ(TR::numeroDocumento(QStringLiteral("NF123"), true, true, true, sep, a),
              QStringLiteral("NF123"));
    EXPECT_EQ(TR::numeroDocumento(QStringLiteral("123"), false, true, true, sep, a), QStringLiteral("000000123"));
    EXPECT_EQ(TR::numeroDocumento(QStringLiteral("123"), true, false, false, sep, a), QStringLiteral("123"));
    EXPECT_EQ(TR::numeroDocumento(QStringLiteral("   "), true, true, true, sep, a), QString());
    EXPECT_EQ(TR::numeroDocumento(QStringLiteral("1234567890"), false, false, true, sep, a), QStringLiteral("123456789"));
}

TEST(ReceivableTitleRulesTest, LinesApportionedToAnInstalment)
{
    // Plain: the share of the typed title, to two places, times the
    // instalment, not rounded.
    EXPECT_EQ(TR::ratearValor(d("33.33"), d("100"), d("50")), d("16.665"));
    EXPECT_EQ(TR::ratearValor(d("33.34"), d("100"), d("50")), d("16.67"));
    EXPECT_EQ(TR::ratearValor(d("33.33"), d("100"), d("100")), d("33.33"));
    // Rounded, the last line taking what is left.
    const QList<Decimal> r = TR::ratearArredondado({d("33.33"), d("33.33"), d("33.34")}, d("100"), d("40"));
    EXPECT_EQ(r, (QList<Decimal>{d("13.33"), d("13.33"), d("13.34")}));
    EXPECT_EQ(TR::ratearArredondado({d("80")}, d("80"), d("40")), QList<Decimal>{d("40")});
}

// Lines whose exact percentage of the title lies just under a half cent
// (50.01 of 100.01 is 50.0049995...%): the percentage is rounded once, so it
// goes down, and both the plain and the rounded shares follow from it.
TEST(ReceivableTitleRulesTest, ALineShareIsRoundedOnce)
{
    struct Caso {
        const char* linha;
        const char* titulo;
        const char* percentual;
        const char* plana;  // of an instalment of 50.00
    };
    for (const Caso& c :
         {Caso{"50.01", "100.01", "50.00", "25.0000"}, Caso{"83.36", "100.03", "83.33", "41.665"},
          Caso{"35.74", "100.07", "35.71", "17.855"}, Caso{"33.34", "100", "33.34", "16.67"},
          Caso{"10", "0", "0", "10"}}) {
        SCOPED_TRACE(c.linha + std::string(" / ") + c.titulo);
        EXPECT_EQ(TR::percentualDaLinha(d(c.linha), d(c.titulo)), d(c.percentual));
        EXPECT_EQ(TR::ratearValor(d(c.linha), d(c.titulo), d("50")), d(c.plana));
    }
    // The rounded split of 80.16 over lines 50.01 and 50.00 of 100.01.
    EXPECT_EQ(TR::ratearArredondado({d("50.01"), d("50.00")}, d("100.01"), d("80.16")),
              (QList<Decimal>{d("40.08"), d("40.08")}));
    EXPECT_EQ(TR::ratearArredondado({d("83.36"), d("16.67")}, d("100.03"), d("100")),
              (QList<Decimal>{d("83.33"), d("16.67")}));
    EXPECT_EQ(TR::ratearArredondado({d("35.74"), d("64.33")}, d("100.07"), d("100")),
              (QList<Decimal>{d("35.71"), d("64.29")}));
}

TEST(ReceivableTitleRulesTest, GenerationTotalAndTheDifferenceQuestion)
{
    EXPECT_EQ(TR::totalGeracao(d("90"), 1, d("300")), d("90"));
    EXPECT_EQ(TR::totalGeracao(d("90"), 3, d("300")), d("300"));
    EXPECT_EQ(TR::totalGeracao(d("90"), 3, Decimal()), d("270"));
    EXPECT_TRUE(TR::valorComDiferenca(3, d("300"), d("90")));
    EXPECT_FALSE(TR::valorComDiferenca(3, d("270"), d("90")));
    EXPECT_FALSE(TR::valorComDiferenca(1, d("300"), d("90")));
    EXPECT_FALSE(TR::valorComDiferenca(3, Decimal(), d("90")));
    // The total's own share of an instalment is no difference: the last
    // instalment takes the remainder.
    EXPECT_FALSE(TR::valorComDiferenca(3, d("1000"), d("333.33")));
    EXPECT_TRUE(TR::valorComDiferenca(3, d("1000"), d("333.34")));
}

TEST(ReceivableTitleRulesTest, EditRefusals)
{
    EXPECT_TRUE(TR::recusaEdicao(true, true, 57, true).startsWith(QStringLiteral("Esse título foi baixado")));
    EXPECT_EQ(TR::recusaEdicao(true, false, 0, false), QStringLiteral("Título já baixado, não é possível alterar."));
    EXPECT_EQ(TR::recusaEdicao(true, false, 0, true), QString());
    EXPECT_EQ(TR::recusaEdicao(false, true, 57, false), QString());
}

TEST(ReceivableTitleRulesTest, WhoMustAuthoriseAnEditOrADelete)
{
    const TR::Usuario autor{5};
    const TR::Usuario outro{6};
    const TR::Usuario supervisor{6, true};
    const TR::Usuario terceiros{6, false, true};
    const TR::Usuario naoSolicita{6, false, false, true};
    struct Caso {
        TR::Usuario u;
        bool mudou, originais, pede;
    };
    for (const Caso& c : {Caso{outro, false, true, false}, Caso{outro, true, true, true}, Caso{autor, true, true, false},
                          Caso{autor, true, false, true}, Caso{autor, false, false, true},
                          Caso{supervisor, true, false, false}, Caso{terceiros, true, false, false},
                          Caso{naoSolicita, true, true, false}})
        EXPECT_EQ(TR::precisaAutorizarEdicao(c.u, 5, c.mudou, c.originais), c.pede)
            << c.u.id << c.mudou << c.originais;
    EXPECT_FALSE(TR::precisaAutorizarExclusao(autor, 5));
    EXPECT_TRUE(TR::precisaAutorizarExclusao(outro, 5));
    EXPECT_FALSE(TR::precisaAutorizarExclusao(supervisor, 5));
    EXPECT_FALSE(TR::precisaAutorizarExclusao(terceiros, 5));
    EXPECT_TRUE(TR::exclusaoRecusadaPorBaixa(true, 0));
    EXPECT_FALSE(TR::exclusaoRecusadaPorBaixa(true, 57));
    EXPECT_FALSE(TR::exclusaoRecusadaPorBaixa(false, 0));
}

}  // namespace
}  // namespace kv::finance::receivables
