#include "CabecalhoFixture.h"

#include "db/UnitOfWork.h"
#include "invoicing/BarraNota.h"
#include "invoicing/TitulosNotaSaida.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using invoicing::CamposCalculadosNota;
using invoicing::MostrarTitulos;
using invoicing::NotaSaidaFormState;
using invoicing::ParcelaTitulo;

class InvoiceTitlesTest : public CabecalhoTest {
protected:
    NotaSaidaFormState& f() { return dm->formulario; }
    int contar(const QString& sql) { return scalar(sql).toInt(); }
    // A saved invoice of client 1 with one goods item, opened.
    int notaGravada()
    {
        novaNota();
        adicionarItem({});
        gravar();
        const int id = dm->registroNota();
        dm->LocalizarRegistro(id);
        return id;
    }
    void titulo(const char* tabela, int ti, int nota, int parcela, const char* baixado)
    {
        exec(QStringLiteral(
                 "insert into %1 (TI_REGISTRO, CECODEMP, CFCODIGO, NF_REGISTRO, TI_PARCELA, "
                 "TI_PARCELATOTAL, TI_BAIXADO, TI_VLRTITULO) values (%2, '0001', 1, %3, %4, 3, '%5', 10)")
                 .arg(QLatin1String(tabela))
                 .arg(ti)
                 .arg(nota)
                 .arg(parcela)
                 .arg(QLatin1String(baixado)));
    }
};

TEST_F(InvoiceTitlesTest, OfThreeTitlesOneSettledTheOpenTwoGoWithTheirLinesAndTheSettledStays)
{
    const int id = notaGravada();
    EXPECT_FALSE(ExistemTitulosBaixados(*dm));
    EXPECT_FALSE(TitulosBaixados(*dm));
    titulo("CLITITULOS", 51, id, 1, "N");
    titulo("CLITITULOS", 52, id, 2, "N");
    titulo("CLITITULOS", 53, id, 3, "S");
    exec("insert into CLITITITENS (TI_REGISTRO, IT_REGISTRO, CECODEMP) values (51, 1, '0001')");
    exec("insert into CLITITITENS (TI_REGISTRO, IT_REGISTRO, CECODEMP) values (53, 1, '0001')");
    // Another invoice's open title is no concern of this one.
    titulo("CLITITULOS", 60, id + 1, 1, "N");

    const QList<QVariantMap> titulos = MostrarTitulos(0, id);
    ASSERT_EQ(titulos.size(), 3);
    EXPECT_EQ(ParcelaTitulo(titulos[1]), "2/3");
    // Only the last one is settled.
    EXPECT_TRUE(ExistemTitulosBaixados(*dm));
    EXPECT_TRUE(TitulosBaixados(*dm));

    db::UnitOfWork work;
    ApagarTitulosAbertos(*dm);
    work.commit();
    EXPECT_EQ(contar(QStringLiteral("select count(*) from CLITITULOS where NF_REGISTRO = %1").arg(id)), 1);
    EXPECT_EQ(contar(QStringLiteral("select TI_REGISTRO from CLITITULOS where NF_REGISTRO = %1").arg(id)),
              53);
    EXPECT_EQ(contar("select count(*) from CLITITITENS"), 1);
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_REGISTRO = 60"), 1);
}

TEST_F(InvoiceTitlesTest, ASupplierInvoiceReadsAndRemovesItsPayableTitles)
{
    const int id = notaGravada();
    f().tela.tipoParceiro = 1;
    exec(
        QStringLiteral("insert into FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, NF_REGISTRO, TI_PARCELA, "
                       "TI_PARCELATOTAL, TI_BAIXADO, TI_VLRTITULO) values (71, '0001', 1, %1, 1, 1, 'N', 10)")
            .arg(id));
    titulo("CLITITULOS", 51, id, 1, "S");
    const QList<QVariantMap> titulos = MostrarTitulos(1, id);
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_EQ(titulos[0].value("TI_REGISTRO").toInt(), 71);
    EXPECT_FALSE(ExistemTitulosBaixados(*dm));
    db::UnitOfWork work;
    ApagarTitulosAbertos(*dm);
    work.commit();
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 0);
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 1);
}

TEST_F(InvoiceTitlesTest, AMissingCfopSummaryIsOfferedOnceAndNoLeavesItMissing)
{
    const int id = notaGravada();
    exec(QStringLiteral("delete from NOTASAIDA_TRIBUTACAO where NF_REGISTRO = %1").arg(id));
    f().tela.codigoNatureza = QStringLiteral("5102");
    caixas().reply(MessageButton::No);
    EXPECT_FALSE(LocalizarNotaEscolhida(*dm, id));
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_EQ(caixas().last().text,
              "O resumo por CFOP desta nota fiscal está em branco. \r Deseja atualizar agora? ");
    EXPECT_EQ(caixas().last().defaultButton, MessageButton::No);
    EXPECT_EQ(
        contar(QStringLiteral("select count(*) from NOTASAIDA_TRIBUTACAO where NF_REGISTRO = %1").arg(id)),
        0);
    EXPECT_EQ(dm->registroNota(), id);
    EXPECT_EQ(f().TotalTitulado, dec("100"));

    caixas().clear();
    caixas().reply(MessageButton::Yes);
    EXPECT_TRUE(LocalizarNotaEscolhida(*dm, id));
    EXPECT_EQ(caixas().count(), 1);
    EXPECT_EQ(
        contar(QStringLiteral("select count(*) from NOTASAIDA_TRIBUTACAO where NF_REGISTRO = %1").arg(id)),
        1);
    // Stored: the next locate asks nothing.
    caixas().clear();
    EXPECT_FALSE(LocalizarNotaEscolhida(*dm, id));
    EXPECT_EQ(caixas().count(), 0);
}

TEST_F(InvoiceTitlesTest, TheComputedFieldsNameTheUsersAndTheClientsState)
{
    exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (5, 'ANA')");
    exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (6, 'BETO')");
    const int id = notaGravada();
    exec(QStringLiteral("update NOTASAIDA set NFE_USUARIOENVIOXML = 5, NFE_USUARIOALTERA = 99, "
                        "US_REGISTRO_AUTORIZAO = 6, US_REGISTRO = 5 where NF_REGISTRO = %1")
             .arg(id));
    dm->LocalizarRegistro(id);
    const CamposCalculadosNota c = QuNfSaidaCalcFields(*dm);
    EXPECT_EQ(c.NOMEUSUARIOXML, "ANA");
    EXPECT_TRUE(c.NOMEUSUARIOALTERA.isEmpty());  // no user 99
    EXPECT_EQ(c.autorizador, "BETO");
    EXPECT_EQ(c.lancamento, "ANA");
    EXPECT_EQ(c.UF_REFERENCIA, "RJ");
    EXPECT_EQ(c.Desc_ValorTotal, dec("100"));
}

}  // namespace
}  // namespace kv::test
