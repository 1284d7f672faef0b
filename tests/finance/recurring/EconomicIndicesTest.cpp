#include "RecurringFixture.h"
#include "finance/recurring/RecurringRuleError.h"

#include "db/DatabaseError.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

class EconomicIndicesTest : public RecurringTest {
protected:
    // "dd/MM=value" of every value of the index, in date order.
    QStringList valores(int ie)
    {
        QStringList out;
        QSqlQuery q(db());
        q.exec(QStringLiteral(
                   "select IT_DATA, IT_VALOR from INDICESECONOMICOSITENS where IE_REGISTRO = %1 order "
                   "by IT_DATA")
                   .arg(ie));
        while (q.next())
            out << q.value(0).toDate().toString(QStringLiteral("dd/MM")) + QLatin1Char('=') +
                       Decimal::fromDouble(q.value(1).toDouble()).toString(4);
        return out;
    }
    int contar(int ie)
    {
        return scalar(QStringLiteral("select count(*) from INDICESECONOMICOSITENS where IE_REGISTRO = %1")
                          .arg(ie))
            .toInt();
    }
};

TEST_F(EconomicIndicesTest, CurrencyValueFillsTheRestOfItsMonthInOneSave)
{
    struct Caso {
        QDate data;
        QString ultimo;
        int dias;
    };
    const Caso casos[] = {{QDate(2024, 2, 15), QStringLiteral("29/02=5.1234"), 14},
                          {QDate(2023, 2, 15), QStringLiteral("28/02=5.1234"), 13},
                          {QDate(2024, 12, 31), QStringLiteral("31/12=5.1234"), 0}};
    int codigo = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.data.toString(Qt::ISODate).toStdString());
        const int ie = indice(codigo++, "DOLAR", EconomicIndices::kMoeda);
        int dias = -1;
        const int it =
            EconomicIndices::gravarValor(ie, EconomicIndices::kMoeda, std::nullopt, c.data,
                                         Decimal::fromString(QStringLiteral("5.1234")), true, &dias);
        EXPECT_EQ(it, 1);
        EXPECT_EQ(dias, c.dias);
        const QStringList v = valores(ie);
        ASSERT_EQ(v.size(), c.dias + 1);
        EXPECT_EQ(v.first(), c.data.toString(QStringLiteral("dd/MM")) + QStringLiteral("=5.1234"));
        EXPECT_EQ(v.last(), c.ultimo);
        // Every day got its own sequence number.
        EXPECT_EQ(scalar(QStringLiteral("select count(distinct IT_CODIGO) from INDICESECONOMICOSITENS where "
                                        "IE_REGISTRO = %1")
                             .arg(ie))
                      .toInt(),
                  c.dias + 1);
    }
}

TEST_F(EconomicIndicesTest, FillingKeepsADayThatAlreadyHasItsValue)
{
    const int ie = indice(1, "EURO", EconomicIndices::kMoeda);
    EconomicIndices::gravarValor(ie, 1, std::nullopt, QDate(2024, 6, 20), dec("7.0"), false);
    EconomicIndices::gravarValor(ie, 1, std::nullopt, QDate(2024, 6, 10), dec("6.5"), true);
    const QStringList v = valores(ie);
    ASSERT_EQ(v.size(), 21);  // 10/06 to 30/06
    EXPECT_EQ(v.at(0), QStringLiteral("10/06=6.5000"));
    EXPECT_EQ(v.at(9), QStringLiteral("19/06=6.5000"));
    EXPECT_EQ(v.at(10), QStringLiteral("20/06=7.0000"));
    EXPECT_EQ(v.at(11), QStringLiteral("21/06=6.5000"));
    EXPECT_EQ(v.last(), QStringLiteral("30/06=6.5000"));
}

TEST_F(EconomicIndicesTest, AFailureWhileFillingTheMonthWritesNothing)
{
    const int ie = indice(1, "DOLAR", EconomicIndices::kMoeda);
    exec(QStringLiteral("CREATE EXCEPTION E_TESTE_DIA 'dia recusado'"));
    exec(QStringLiteral("CREATE TRIGGER T_TESTE_DIA FOR INDICESECONOMICOSITENS BEFORE INSERT AS BEGIN IF "
                        "(NEW.IT_DATA = '2024-02-20') THEN EXCEPTION E_TESTE_DIA; END"));
    EXPECT_THROW(EconomicIndices::gravarValor(ie, 1, std::nullopt, QDate(2024, 2, 15), dec("5"), true),
                 db::DatabaseError);
    EXPECT_EQ(contar(ie), 0);
}

TEST_F(EconomicIndicesTest, RefusedValuesWriteNothing)
{
    const int moeda = indice(1, "DOLAR", EconomicIndices::kMoeda);
    const int fator = indice(2, "IGPM", EconomicIndices::kFator);
    EconomicIndices::gravarValor(moeda, 1, std::nullopt, QDate(2024, 3, 1), dec("5"), false);
    struct Caso {
        int ie;
        int tipo;
        QDate data;
        QString mensagem;
    };
    const Caso casos[] = {{fator, 2, QDate(2024, 3, 15),
                           QStringLiteral("Só é possível cadastrar fatores no primeiro dia do mês.")},
                          {moeda, 1, QDate(2024, 3, 1), QStringLiteral("Data já cadastrada.")},
                          {moeda, 1, QDate(), QStringLiteral("Data inválida.")}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        try {
            EconomicIndices::gravarValor(c.ie, c.tipo, std::nullopt, c.data, dec("1"), true);
            ADD_FAILURE() << "saved";
        } catch (const RecurringRuleError& e) {
            EXPECT_EQ(e.message(), c.mensagem);
        }
    }
    EXPECT_EQ(contar(moeda), 1);
    EXPECT_EQ(contar(fator), 0);
    EXPECT_TRUE(EconomicIndices::recusaData(2, QDate(2024, 3, 1)).isEmpty());
    EXPECT_EQ(EconomicIndices::gravarValor(fator, 2, std::nullopt, QDate(2024, 3, 1), dec("0.75"), true), 1);
    EXPECT_EQ(valores(fator), QStringList{QStringLiteral("01/03=0.7500")});
    // The database refuses a repeated day too.
    QSqlQuery repetido(db());
    EXPECT_FALSE(repetido.exec(QStringLiteral("insert into INDICESECONOMICOSITENS (IE_REGISTRO, IT_CODIGO, "
                                              "IT_DATA, IT_VALOR) values (%1, 99, '2024-03-01', 1)")
                                   .arg(fator)));
}

TEST_F(EconomicIndicesTest, IndexNeedsCodeAndDescriptionAndGoesWithItsValues)
{
    for (const auto& [codigo, descricao, mensagem] :
         {std::tuple{std::optional<int>(), QStringLiteral("X"),
                     QStringLiteral("Necessário informar o código do índice.")},
          std::tuple{std::optional<int>(3), QStringLiteral("  "),
                     QStringLiteral("Necessário informar a descrição do índice.")}}) {
        try {
            EconomicIndices::gravarIndice(0, codigo, descricao, 1);
            ADD_FAILURE() << "saved";
        } catch (const RecurringRuleError& e) {
            EXPECT_EQ(e.message(), mensagem);
        }
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from INDICESECONOMICOS")).toInt(), 0);
    EXPECT_EQ(EconomicIndices::proximoCodigo(), 1);

    const int livre = indice(1, "DOLAR", 1);
    const int usado = indice(2, "EURO", 1);
    EXPECT_EQ(EconomicIndices::proximoCodigo(), 3);
    EconomicIndices::gravarValor(livre, 1, std::nullopt, QDate(2024, 1, 30), dec("5"), true);
    EconomicIndices::gravarValor(usado, 1, std::nullopt, QDate(2024, 1, 30), dec("6"), true);
    cliente(1, "00001", "PADARIA");
    lancamento(1, {item("100", 3, usado)});

    EconomicIndices::excluirIndice(livre);
    EXPECT_EQ(
        scalar(QStringLiteral("select count(*) from INDICESECONOMICOS where IE_REGISTRO = %1").arg(livre))
            .toInt(),
        0);
    EXPECT_EQ(contar(livre), 0);
    EXPECT_THROW(EconomicIndices::excluirIndice(usado), RecurringRuleError);
    EXPECT_EQ(contar(usado), 2);
}

}  // namespace
}  // namespace kv::finance::recurring
