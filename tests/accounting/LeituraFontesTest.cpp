#include "accounting/BaixaLote.h"
#include "accounting/IntegrationRun.h"
#include "accounting/LeituraFontes.h"
#include "db/StatementCache.h"
#include "db/Transaction.h"
#include "TitulosGravados.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QSqlField>

#include <gtest/gtest.h>

namespace kv::accounting {
namespace {

// Eighty settled payable titles of one to three lines, their cheques
// numbered against their keys so that the selection's order (cheque, day,
// key) is not the keys' order; every eighth on a bank account not released,
// which the selection leaves out: seventy listed, more than one read-ahead.
class LeituraFontesTest : public test::DatabaseTest {
protected:
    static constexpr int kTitulos = 80;
    static constexpr int kListados = 70;

    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) values ('0001', 'MATRIZ', '0001')");
        for (const QVariantList& d : QList<QVariantList>{{10, 1, "ALUGUEL", "S"}, {11, 2, "RETIDO", "N"}})
            insert("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1, "
                   "DS_LIBERACONTABILIDADE) values (?, '0001', 1, ?, ?, ?)",
                   d);
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, CT_LIBERACONTABILIDADE) "
             "values (1, '0001', 1, '00050', 'S')");
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, CT_LIBERACONTABILIDADE) "
             "values (2, '0001', 2, '00060', 'N')");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, PL_CTA) values (1, '0001', '00300')");
        for (int i = 1; i <= kTitulos; ++i) {
            fixture::TituloGravado t;
            t.registro = i;
            t.parte = 1;
            t.conta = i % 8 == 0 ? 2 : 1;
            t.documento = QString::number(5000 - i / 2);
            t.baixa = QDate(2025, 3, 1 + i % 28);
            for (int l = 0; l <= i % 3; ++l)
                t.linhas << fixture::Linha(l == 1 ? 11 : 10, "10", QStringLiteral("LINHA %1").arg(l));
            fixture::GravarTitulo(true, t);
        }
    }

    // Rows as text, every column named, to compare whole.
    static QStringList texto(const QList<QSqlRecord>& linhas)
    {
        QStringList out;
        for (const QSqlRecord& r : linhas) {
            QStringList campos;
            for (int i = 0; i < r.count(); ++i)
                campos << r.fieldName(i) + "=" + r.value(i).toString();
            out << campos.join('|');
        }
        return out;
    }
};

TEST_F(LeituraFontesTest, APeriodsLinesReadInOnePassAreEachTitlesOwnWhateverTitlesTheReaderSkipsOrAsksAgain)
{
    const QString sql = QStringLiteral("select i.*, d.* from FORTITITENS i "
                                       "left join DESPESAS d on (d.DS_REGISTRO = i.DS_REGISTRO + 0) "
                                       "where i.TI_REGISTRO = :Titulo order by i.IT_REGISTRO");
    const SelecaoFonte selecao =
        SelecaoBaixasPagar({"0001"}, QDate(2025, 3, 1), QDate(2025, 3, 31), false);
    ASSERT_FALSE(TextoLinhasDosTitulos(sql, selecao).isEmpty());
    // As a run reads: one transaction, its selects prepared once.
    db::Transaction leitura;
    db::PreparedReads preparadas;
    const QList<QSqlRecord> titulos = LinhasConsulta(selecao.sql, selecao.parametros);
    ASSERT_EQ(titulos.size(), kListados);
    ASSERT_NE(titulos.first().value("TI_REGISTRO").toInt(), 1) << "the selection's order is the keys' own";

    ConsultasDoTitulo consultas(&selecao);
    // Places in the selection's order: on in order, over some never asked,
    // back to one passed already and to one asked and let go, across the
    // end of a read-ahead, and the same title twice without letting go.
    const QList<int> pedidos = {0, 1, 2, 3, 7, 8, 30, 5, 2, 63, 64, 69, 65, 65, 9, 12, 66};
    for (int p : pedidos) {
        SCOPED_TRACE(p);
        const QSqlRecord& t = titulos[p];
        const QList<QSqlRecord> proprias = LinhasConsulta(sql, {{"Titulo", t.value("TI_REGISTRO")}});
        ASSERT_FALSE(proprias.isEmpty());
        EXPECT_EQ(texto(consultas.obter('L', titulos, t, sql)), texto(proprias));
        if (p != 65)
            consultas.limpar();
    }
    leitura.commit();
}

}  // namespace
}  // namespace kv::accounting
