/*
 * Checks how filled-in filters become a condition in two forms: registro, a readable text with the
 * values written in, and clausula, whose values travel apart in parametros. The helpers texto and
 * numero build the filters, and linhasDoMemo splits registro so that each piece can be compared.
 * The last test runs clausula with its parameters against the ATIVIDADE table.
 */
#include "reportgen/CondicaoDoRelatorio.h"
#include "reportgen/FonteDeDados.h"

#include "db/ReadOnlyQuery.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

// Leaves tipo at its default, which the tests rely on being the text kind. With aproximado the
// value is searched anywhere in the field (LIKE with % at both ends), otherwise compared whole.
FiltroPreenchido texto(const QString& valor, bool aproximado)
{
    FiltroPreenchido f;
    f.tabela = "ATIVIDADE";
    f.campo = "AT_DESCRICAO";
    f.texto = valor;
    f.amplo = aproximado;
    return f;
}

// The value in ate counts only when intervalo is true; otherwise the filter is an equality on de.
FiltroPreenchido numero(const QString& de, const QString& ate, bool intervalo)
{
    FiltroPreenchido f;
    f.tipo = TipoDoFiltro::Numero;
    f.tabela = "CLIENTES";
    f.campo = "CL_LIMITECREDITO";
    f.inicial = de;
    f.final = ate;
    f.amplo = intervalo;
    return f;
}

TEST(CondicaoDoRelatorio, RecordTextOfEachFilter)
{
    // No filters give empty text rather than a bare WHERE, so the clause can be appended to a
    // select without a test.
    EXPECT_TRUE(montarCondicao({}).registro.isEmpty());
    EXPECT_TRUE(montarCondicao({}).clausula.isEmpty());

    const CondicaoDoRelatorio intervalo = montarCondicao({numero("10", "20", true)});
    EXPECT_EQ(linhasDoMemo(intervalo.registro),
              (QStringList{"WHERE ", "CLIENTES.CL_LIMITECREDITO", " BetWeen 10 And 20", " "}));

    FiltroPreenchido data;
    data.tipo = TipoDoFiltro::Data;
    data.tabela = "CLIENTES";
    data.campo = "CL_DATACAD";
    data.de = QDate(2026, 3, 1);
    data.ate = QDate(2026, 3, 15);
    const CondicaoDoRelatorio c = montarCondicao({data, texto("D'AGUA", false), texto("D'AGUA", true)});
    EXPECT_EQ(linhasDoMemo(c.registro),
              (QStringList{"WHERE ", "CLIENTES.CL_DATACAD Between '01.03.2026' And '15.03.2026'", " AND ",
                           "ATIVIDADE.AT_DESCRICAO", " = 'D''AGUA'", " AND ", "ATIVIDADE.AT_DESCRICAO",
                           " LIKE '%D''AGUA%'", " "}));
    // The apostrophe is doubled only in registro; the clause holds no quoted value at all.
    EXPECT_FALSE(c.clausula.contains("'")) << c.clausula.toStdString();
    // Two dates of the interval plus one value for each text filter.
    EXPECT_EQ(c.parametros.size(), 4);
}

TEST(CondicaoDoRelatorio, NumberThatDoesNotReadAsANumberNamesItsField)
{
    // SQL after a digit, nothing typed, a bad end of an interval, and points that do not part
    // groups of three digits.
    for (const auto& [de, ate, intervalo] : QList<std::tuple<QString, QString, bool>>{
             {"1 or 1=1", "0", false}, {"", "0", false}, {"10", "2x", true}, {"1.2.3", "0", false}}) {
        try {
            montarCondicao({numero(de, ate, intervalo)});
            ADD_FAILURE() << de.toStdString();
        } catch (const RecusaDaFonte& e) {
            EXPECT_TRUE(e.mensagem().contains("CLIENTES.CL_LIMITECREDITO")) << e.what();
        }
    }
    // An unused final value is not checked; a comma reads as the decimal point.
    EXPECT_EQ(linhasDoMemo(montarCondicao({numero("7,5", "x", false)}).registro).value(2), " = 7.5");
}

// A number is typed as every screen shows it: thousands points and a
// decimal comma, or the keypad's point.
TEST(CondicaoDoRelatorio, NumbersReadInTheBrazilianNotation)
{
    // A point followed by three digits parts thousands, so 1.500 reads as 1500; followed by two,
    // as in 1500.50, it is the decimal point and gives 1500.5.
    for (const auto& [digitado, lido] :
         QList<std::pair<QString, QString>>{{"1.500,50", " = 1500.5"},
                                            {"1500,50", " = 1500.5"},
                                            {"1.500", " = 1500"},
                                            {"1500.50", " = 1500.5"},
                                            {"-2.000.000,01", " = -2000000.01"}})
        EXPECT_EQ(linhasDoMemo(montarCondicao({numero(digitado, "0", false)}).registro).value(2), lido)
            << digitado.toStdString();
    EXPECT_EQ(linhasDoMemo(montarCondicao({numero("1.000", "1.500,50", true)}).registro).value(2),
              " BetWeen 1000 And 1500.5");
}

TEST(CondicaoDoRelatorio, FrameKindByDataType)
{
    for (const char* t : {"dtString", "dtMemo", "dtBoolean"})
        EXPECT_EQ(tipoDoFiltro(t), TipoDoFiltro::Texto) << t;
    EXPECT_EQ(tipoDoFiltro("dtDate"), TipoDoFiltro::Data);
    EXPECT_EQ(tipoDoFiltro("dtTime"), TipoDoFiltro::Hora);
    for (const char* t : {"dtInteger", "dtBCD", "dtDouble", "dtCurrency"})
        EXPECT_EQ(tipoDoFiltro(t), TipoDoFiltro::Numero) << t;
    // These types have no filter kind, so the result is empty instead of falling back to text.
    for (const char* t : {"dtBLOB", ""})
        EXPECT_FALSE(tipoDoFiltro(t).has_value()) << t;
}

class CondicaoNoBancoTest : public kv::test::DatabaseTest {};

TEST_F(CondicaoNoBancoTest, QuotedTextSelectsTheRightRowsInBothModes)
{
    exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0001', 'CAIXA D''AGUA')");
    exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0002', 'D''AGUA')");
    exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0003', 'AGUA')");
    // Runs the clause with its parameters and returns the codes found, sorted so that the lists
    // compare directly.
    const auto codigos = [](const CondicaoDoRelatorio& c) {
        db::ReadOnlyQuery q("select AT_CODIGO from ATIVIDADE " + c.clausula + " order by AT_CODIGO",
                            c.parametros);
        q.open();
        QStringList r;
        while (q.next())
            r << q.value(0).toString();
        return r;
    };
    EXPECT_EQ(codigos(montarCondicao({texto("D'AGUA", false)})), QStringList{"0002"});
    // The wide search also finds CAIXA D'AGUA; row 0003 stays out because AGUA alone lacks the D
    // and the apostrophe.
    EXPECT_EQ(codigos(montarCondicao({texto("D'AGUA", true)})), (QStringList{"0001", "0002"}));
    EXPECT_EQ(codigos(montarCondicao({})), (QStringList{"0001", "0002", "0003"}));
}

}  // namespace
}  // namespace kv::reportgen
