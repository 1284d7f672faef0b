// The incoming invoices' records 20 and 24 and their DIPI items' records 50
// of the fiscal text file, over invoices written by the incoming invoice save.

#include "NotaEntradaFixture.h"
#include "TextoFiscalArquivo.h"

#include "db/DataSet.h"
#include "incoming/GravacaoNotaEntrada.h"
#include "support/DecimalText.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <vector>

namespace kv::test {
namespace {

using fiscal::GerarTextoFiscal;
using fiscal::PedidoTextoFiscal;

// What the header of an invoice typed in differs by.
struct CabecalhoEntrada {
    int numero = 45;
    const char* serie = "1";
    const char* fornecedor = "3";
    QDate entrada{2024, 3, 10};
    const char* observacao = "12,5";  // NFOBS2 as typed
};

class TextoFiscalEntradasTest : public NotaEntradaTest {
protected:
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO) values (1, '040', '2')");
    }

    struct Item {
        const char* aliquota;  // nullptr: no rate
        const char* base;
        const char* icms;
        const char* subtotal;
        const char* situacaoIcms;
        const char* situacaoIpi;
        const char* aliquotaSt = nullptr;  // with its ST: base 140, value 7,20
        const char* ipi = nullptr;         // the item's IPI as typed
    };

    // An invoice of operation 2 (no payables) issued on 9 March, by default
    // number 45 of supplier 3 entered on the 10th, with these items; returns
    // its key.
    int gravar(const QList<Item>& itens, const CabecalhoEntrada& c = {})
    {
        estado = {};
        dm().Abrir(0);
        db::DataSet& n = dm().cdsNotaEntrada;
        n.setValue("NF_NUMERO", c.numero);
        n.setValue("NF_SERIE", c.serie);
        n.setValue("NF_DTAENTRADA", QDateTime(c.entrada, QTime(9, 0)));
        n.setValue("NF_DTAEMISSAO", QDateTime(QDate(2024, 3, 9), QTime(0, 0)));
        n.setValue("NFOBS1", "DIFERENCIAL DE ALIQUOTA");
        n.setValue("NFOBS2", QString::fromLatin1(c.observacao));
        n.setValue("NFDIFALIQ", 3.25);
        estado.cabecalho.operacao = QStringLiteral("2");
        estado.cabecalho.natureza = QStringLiteral("1102");
        estado.cabecalho.fornecedor = QString::fromLatin1(c.fornecedor);
        estado.cabecalho.formaPagto = QStringLiteral("1");
        EXPECT_TRUE(incoming::SairFornecedor(dm(), estado.cabecalho).ok());
        for (const Item& i : itens) {
            dm().NovoItem();
            db::DataSet& it = dm().cdsItenNota;
            it.setValue("PR_REGISTRO", 1);
            it.setValue("PR_TIPO", "P");
            it.setValue("IT_UNIDADE", "UN");
            it.setValue("IT_QUANTIDADE", dec("1"));
            it.setValue("IT_VLRUNITARIO", dec(i.subtotal));
            it.setValue("IT_VLRSUBTOTAL", dec(i.subtotal));
            it.setValue("IT_VLRTOTAL", dec(i.subtotal));
            // A new item starts at 0 %; one without rate is one cleared.
            it.setValue("IT_ALQICMS", i.aliquota ? QVariant::fromValue(dec(i.aliquota)) : QVariant());
            it.setValue("IT_VLRBASEICMS", dec(i.base));
            it.setValue("IT_VLRICMS", dec(i.icms));
            it.setValue("IT_RTICMS", i.situacaoIcms);
            it.setValue("RTI_CODIGO", i.situacaoIpi);
            if (i.ipi) {
                // A taxed IPI situation, its IPI typed.
                it.setValue("IT_RTIPITIPO", "1");
                it.setValue("IT_VLRIPI", dec(i.ipi));
            }
            if (i.aliquotaSt) {
                it.setValue("IT_ALQSUBSICMS", dec(i.aliquotaSt));
                it.setValue("IT_VLRBASESUBS", dec("140"));
                it.setValue("IT_VLRICMSSUBS", dec("7.2"));
            }
            it.post();
        }
        const incoming::ResultadoGravacaoEntrada r = incoming::GravarNotaEntrada(dm(), estado, {});
        EXPECT_TRUE(r.gravada) << r.erro.toStdString();
        return r.registro;
    }

    PedidoTextoFiscal pedido() const
    {
        PedidoTextoFiscal p = PedidoMarco2024(home());
        p.entradas = true;
        return p;
    }

    incoming::EstadoNotaEntrada estado;
};

TEST_F(TextoFiscalEntradasTest, AnIncomingInvoiceGivesRecords20PerBandEachWithItsItemsAtThatRate)
{
    // 18 % with an IPI of 7,00; 0 % exempt with exempt IPI; 4 % (counted as
    // other, not written); one without rate (not written either).
    const int nota = gravar({{"18", "100", "18", "100", "000", "000", nullptr, "7"},
                             {"0", "50", "0", "50", "040", "002"},
                             {"4", "30", "1.2", "30", "000", ""},
                             {nullptr, "0", "0", "20", "000", ""}});
    ASSERT_GT(nota, 0);
    // The save sums the items' IPI into the invoice's 7,00, which stands on
    // each band's line.
    ASSERT_EQ(scalar(QStringLiteral("select cast(NF_VLRIPI as numeric(18,2)) from NOTAENTRADA where "
                                    "NF_REGISTRO = %1")
                         .arg(nota))
                  .toString(),
              "7");
    const QByteArray total =
        QByteArray::number(qRound64(scalar("select NF_VLRTOTALNF from NOTAENTRADA").toDouble() * 100))
            .rightJustified(18, '0');

    PedidoTextoFiscal p = pedido();
    QStringList barras;
    p.progresso = [&](const QString& familia, int linha, int linhas) {
        barras << QStringLiteral("%1 %2/%3").arg(familia).arg(linha).arg(linhas);
    };
    EXPECT_EQ(GerarTextoFiscal(p), 4);
    EXPECT_EQ(barras, QStringList({"Nota de Entrada 1/1"}));
    const QList<QByteArray> l = LinhasDoArquivo(p.destino);
    QByteArrayList tipos;
    for (const QByteArray& x : l)
        tipos << x.left(2) + ":" + QByteArray::number(x.size());
    ASSERT_EQ(QString::fromLatin1(tipos.join(' ')), "20:609 24:526 20:609 24:526");
    const QByteArray zeros(18, '0');
    const struct {
        int linha, inicio, tamanho;
        QByteArray texto;
    } campos[] = {
        // The rate-0 line: the invoice's nature, the supplier, the entry date,
        // the total and the exempt (040) and other (4 %) bases.
        {0, 3, 6, "110200"},
        {0, 9, 15, "011222333000144"},
        {0, 30, 2, "SP"},
        {0, 32, 18, "000000045000000045"},
        {0, 50, 7, "1  NF  "},
        {0, 57, 16, "1003202409032024"},
        {0, 73, 18, total},
        {0, 91, 18, zeros},
        {0, 109, 6, "000000"},
        {0, 133, 36, "000000000000005000000000000000003000"},
        {0, 169, 18, "000000000000005000"},  // the IPI base: the 4 % and no-rate subtotals
        {0, 193, 36, "000000000000000700000000000000005000"},
        {0, 325, 40, "DIFERENCIAL DE ALIQUOTA                 "},
        {0, 365, 18, "000000000000001250"},
        {0, 383, 20, "F000000000000000325 "},
        // Its item at exactly 0 %.
        {1, 7, 9, "000000001"},
        {1, 22, 12, "000000000040"},
        {1, 34, 6, "UN    "},
        {1, 40, 18, "000000000000000100"},
        {1, 76, 18, "000000000000005000"},
        {1, 145, 18, zeros},
        {1, 229, 4, "0002"},
        {1, 233, 186, QByteArray(186, ' ')},
        // The 18 % line without the total and the ICMS exempt and other amounts.
        {2, 73, 18, zeros},
        {2, 91, 18, "000000000000010000"},
        {2, 109, 6, "001800"},
        {2, 115, 18, "000000000000001800"},
        {2, 133, 36, QByteArray(36, '0')},
        {2, 169, 18, "000000000000010000"},
        {2, 193, 18, "000000000000000700"},
        {3, 94, 6, "001800"},
        {3, 229, 4, "0001"},
    };
    for (const auto& c : campos) {
        SCOPED_TRACE(QStringLiteral("linha %1 posição %2").arg(c.linha).arg(c.inicio).toStdString());
        EXPECT_EQ(l[c.linha].mid(c.inicio - 1, c.tamanho), c.texto);
    }

    // The values after the summary fields: no NF-e key, the number twice,
    // the invoice's freight, insurance, discount and other expenses, and no
    // zeros at the end (those are the outgoing invoices').
    EXPECT_EQ(l[0].mid(402), QByteArray(44, ' ') + "000000045000000045" + QByteArray(15, ' ') + zeros +
                                 zeros + zeros + zeros + QByteArray(40 + 18, ' '));

    // Cancelled it stays. No save of this program cancels an incoming
    // invoice: the suite's other modules mark it.
    exec("update NOTAENTRADA set NF_CANCELADA = 'S'");
    EXPECT_EQ(GerarTextoFiscal(p), 4);
    // Changed through the save to an entry in April (issued in March) it is
    // gone.
    dm().cdsNotaEntrada.edit();
    dm().cdsNotaEntrada.setValue("NF_DTAENTRADA", QDateTime(QDate(2024, 4, 1), QTime(9, 0)));
    const incoming::ResultadoGravacaoEntrada abril = incoming::GravarNotaEntrada(dm(), estado, {});
    ASSERT_TRUE(abril.gravada) << abril.erro.toStdString();
    ASSERT_EQ(abril.registro, nota);
    EXPECT_EQ(GerarTextoFiscal(p), 0);
}

// Items of one band with ST write the band's ST rate, the highest of them,
// never their sum.
TEST_F(TextoFiscalEntradasTest, TheBandsStRateIsTheItemsRateNotTheirSum)
{
    const struct {
        std::vector<const char*> aliquotas;
        const char* esperada;
    } casos[] = {{{"18", "18"}, "001800"}, {{"12", "18", nullptr}, "001800"}, {{"7"}, "000700"}};
    int numero = 60;
    for (const auto& c : casos) {
        SCOPED_TRACE(numero);
        QList<Item> itens;
        for (const char* a : c.aliquotas)
            itens << Item{"18", "100", "18", "100", "000", "", a};
        const QDate dia(2024, 3, numero - 59);
        ASSERT_GT(gravar(itens, {.numero = numero++, .entrada = dia}), 0);
        PedidoTextoFiscal p = pedido();
        p.inicio = p.fim = dia;
        ASSERT_EQ(GerarTextoFiscal(p), 1 + int(c.aliquotas.size()));
        const QByteArray linha = LinhasDoArquivo(p.destino).value(0);
        EXPECT_EQ(linha.mid(282, 6), QByteArray(c.esperada));
        // Positions 265-282 and 289-306: the ST bases and values add up.
        int comSt = 0;
        for (const char* a : c.aliquotas)
            comSt += a ? 1 : 0;
        EXPECT_EQ(linha.mid(264, 18), QByteArray::number(comSt * 140'00).rightJustified(18, '0'));
        EXPECT_EQ(linha.mid(288, 18), QByteArray::number(comSt * 7'20).rightJustified(18, '0'));
    }
}

// The observation kept as an amount is read in the notation it was typed in;
// a text that is no number stops the file before it is written, naming the
// invoice, and the file there before stays.
TEST_F(TextoFiscalEntradasTest, TheObservationAmountIsReadInBrazilianNotationOrRefusedNamingTheInvoice)
{
    const struct {
        const char* observacao;
        const char* centavos;  // nullptr: refused
    } casos[] = {
        {"1.234,56", "000000000000123456"},
        {"1234,56", "000000000000123456"},
        {"1234.56", "000000000000123456"},
        {"12,5", "000000000000001250"},
        {" 7 ", "000000000000000700"},
        {"-3,00", "000000000000000000"},
        {"R$ 10", nullptr},
        {"1,2,3", nullptr},
        {"DIFAL", nullptr},
    };
    for (int i = 0; i < int(std::size(casos)); ++i) {
        const auto& c = casos[i];
        SCOPED_TRACE(c.observacao);
        const QDate dia(2024, 3, 1 + i);
        ASSERT_GT(gravar({{"18", "100", "18", "100", "000", ""}},
                         {.numero = 100 + i, .entrada = dia, .observacao = c.observacao}),
                  0);
        PedidoTextoFiscal p = pedido();
        p.inicio = p.fim = dia;
        {
            QFile f(p.destino);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("antigo\r\n");
        }
        if (c.centavos) {
            EXPECT_EQ(GerarTextoFiscal(p), 2);
            EXPECT_EQ(LinhasDoArquivo(p.destino).value(0).mid(364, 18), QByteArray(c.centavos));
            continue;
        }
        try {
            GerarTextoFiscal(p);
            ADD_FAILURE() << "accepted";
        } catch (const fiscal::ErroTextoFiscal& e) {
            EXPECT_EQ(e.mensagem(),
                      QString::fromUtf8("Problemas na seleção dos dados.\rNota fiscal de entrada %1: a "
                                        "observação \"%2\" não é um valor.")
                          .arg(100 + i)
                          .arg(QString::fromLatin1(c.observacao).trimmed()));
        }
        EXPECT_EQ(LinhasDoArquivo(p.destino), QList<QByteArray>({"antigo"}));
    }
}

TEST_F(TextoFiscalEntradasTest, IncomingItemsOfADipiNatureGiveRecords50WithTheSuppliersDocument)
{
    exec("update NATUREZAOPE set NO_DIPI = 'S' where NO_REGISTRO = 5");
    exec("update PRODUTOS set PR_CLASSFISCAL = '8471.30.12', PR_DESCRICAO = 'COMPUTADOR PORTATIL' where "
         "PR_REGISTRO = 1");
    exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_FANTASIA, FO_RAZAO, FO_EST, FO_TIPO, "
         "FO_CPF, DS_REGISTRO) values (9, '0001', '00009', 'JOSE', 'JOSE DA SILVA', 'SP', 'F', "
         "'12345678901', 301)");
    // Of the supplier known by its CPF, of the one known by its CNPJ (two
    // items), and one entered in April though issued in March.
    ASSERT_GT(gravar({{"0", "0", "0", "80", "000", ""}}, {.numero = 77, .serie = "U", .fornecedor = "9"}), 0);
    ASSERT_GT(gravar({{"0", "0", "0", "10", "000", ""}, {"0", "0", "0", "20.5", "000", ""}}), 0);
    ASSERT_GT(gravar({{"0", "0", "0", "30", "000", ""}}, {.numero = 46, .entrada = QDate(2024, 4, 1)}), 0);

    PedidoTextoFiscal p = pedido();
    p.entradas = false;
    p.dipi = true;
    QStringList barras;
    p.progresso = [&](const QString& familia, int linha, int linhas) {
        barras << QStringLiteral("%1 %2/%3").arg(familia).arg(linha).arg(linhas);
    };
    EXPECT_EQ(GerarTextoFiscal(p), 3);
    EXPECT_EQ(barras, QStringList({"DIPI 1/3", "DIPI 2/3", "DIPI 3/3"}));
    QList<QByteArray> l = LinhasDoArquivo(p.destino);
    ASSERT_EQ(l.size(), 3);
    // By invoice number; the items of one invoice in no set order.
    std::sort(l.begin(), l.begin() + 2);
    const QByteArray descricao = QByteArray("COMPUTADOR PORTATIL").leftJustified(65, ' ');
    const QByteArray esperado[] = {
        "50"
        "000000045"
        "1  "
        "011222333000144"
        "110200"
        "84713012"
        "   " +
            descricao +
            "000000000000001000"
            "2024"
            "03",
        "50"
        "000000045"
        "1  "
        "011222333000144"
        "110200"
        "84713012"
        "   " +
            descricao +
            "000000000000002050"
            "2024"
            "03",
        "50"
        "000000077"
        "U  "
        "12345678901    "
        "110200"
        "84713012"
        "   " +
            descricao +
            "000000000000008000"
            "2024"
            "03",
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i], esperado[i]);
        EXPECT_EQ(l[i].size(), 135);
    }
}

}  // namespace
}  // namespace kv::test
