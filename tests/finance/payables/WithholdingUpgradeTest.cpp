#include "PayableTitleFixture.h"
#include "db/StoredProcedure.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace kv::finance::payables {
namespace {

// Rows as saves before the withholding was kept wrote them: no RETENCAO,
// IP_REGISTRO or IT_REGISTRO_ORIGEM on the lines, no guide kind or collection
// code on the tax titles. The upgrade fills what the rows tell.
class WithholdingUpgradeTest : public test::PayableTitleFixture {
protected:
    void titulo(int registro, const QVariant& origem = {})
    {
        insert("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DTAEMISSAO, TI_DTAVENCIMENTO, "
               "TI_VLRTITULO, TI_ORIGEM) VALUES (?, '0001', 1, '2026-03-10', '2026-04-10', 0, ?)",
               {registro, origem});
    }
    void linha(int titulo, int item, int despesa, const char* valor)
    {
        insert(
            "INSERT INTO FORTITITENS (TI_REGISTRO, IT_REGISTRO, DS_REGISTRO, IT_VLRTOTAL) VALUES (?, ?, ?, "
            "CAST(? AS NUMERIC(15,2)))",
            {titulo, item, despesa, valor});
    }
    std::pair<int, int> preencher()
    {
        db::StoredProcedure sp(QStringLiteral("SP_PREENCHER_RETENCOES"));
        sp.execute();
        return {int(sp.output(QStringLiteral("PREENCHIDOS")).asInteger()),
                int(sp.output(QStringLiteral("SEM_DADOS")).asInteger())};
    }
    QStringList linhas(const QString& sql)
    {
        QSqlQuery q(db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        QStringList l;
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.record().count(); ++i)
                c << (q.isNull(i) ? QStringLiteral("-") : q.value(i).toString().trimmed());
            l << c.join(QLatin1Char('|'));
        }
        return l;
    }
};

TEST_F(WithholdingUpgradeTest, EarlierLinesAndTaxTitlesGetTheirWithholdingWhereTheDataTellsIt)
{
    imposto("N", "1.5", "10", "0");
    // A document: material, a service and its withholding; its tax title.
    titulo(10);
    linha(10, 1, kMaterial, "60");
    linha(10, 2, kServico, "1000");
    linha(10, 3, kRetencao, "-15");
    titulo(11, 10);
    linha(11, 1, kGuia, "15");
    // A withholding line on a title whose lines withhold nothing: it cannot be told.
    titulo(20);
    linha(20, 1, kMaterial, "100");
    linha(20, 2, kRetencao, "-1.5");

    EXPECT_EQ(preencher(), std::make_pair(2, 1));
    EXPECT_EQ(
        linhas("select TI_REGISTRO, IT_REGISTRO, RETENCAO, IP_REGISTRO, IT_REGISTRO_ORIGEM from FORTITITENS "
               "order by TI_REGISTRO, IT_REGISTRO"),
        (QStringList{"10|1|-|-|-", "10|2|S|-|-", "10|3|S|1|2", "11|1|-|1|-", "20|1|-|-|-", "20|2|-|-|-"}));
    EXPECT_EQ(linhas("select FLG_TIPO_GUIAS, IP_COD_RECOLHIMENTO from FORTITULOS where TI_REGISTRO = 11"),
              QStringList{"D|1708"});
    // A second run fills nothing more and still counts what is left.
    EXPECT_EQ(preencher(), std::make_pair(0, 1));
}

}  // namespace
}  // namespace kv::finance::payables
