#include "LerArquivo.h"
#include "NfeGeracaoFixture.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "nfe/ConfiguracaoNfe.h"
#include "nfe/ExportacaoCarteira.h"
#include "nfe/NfeDanfe.h"
#include "nfe/forms/TfmConsultaNFE.h"
#include "platform/AppPaths.h"
#include "ui/FormularioEmail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

namespace kv::nfe::test {
namespace {

QString textoPdf(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Invoice 10 authorised; 11 a copy of it with its own key, also with a
// protocol; 12 a copy whose NF-e has no protocol.
class ExportacaoTest : public GeracaoTest {
protected:
    void SetUp() override
    {
        GeracaoTest::SetUp();
        autorizar();
        chave11 = chave;
        chave11[34] = chave11[34] == u'9' ? u'8' : u'9';
        for (int r : {11, 12})
            exec(QStringLiteral("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_TIPO, NF_SERIE, NF_NUMERO, "
                                "NF_TIPO_CLI_FOR, CFCODIGO, NO_REGISTRO, NF_DTAEMISSAO, NF_STATUS, NF_VLRTOTALNF, "
                                "NFE_XMLASSINADO, NFE_ID, NFE_LOTE, NFE_PROTOCOLO, NFE_STATUS) select %1, CECODEMP, "
                                "NF_TIPO, NF_SERIE, NF_NUMERO + %1, NF_TIPO_CLI_FOR, CFCODIGO, NO_REGISTRO, "
                                "NF_DTAEMISSAO, '1', NF_VLRTOTALNF, NFE_XMLASSINADO, '%2', NFE_LOTE, %3, 'A' "
                                "from NOTASAIDA where NF_REGISTRO = 10")
                     .arg(r)
                     .arg(r == 11 ? chave11 : QStringLiteral("35240912345678000195550010000009991000099990"))
                     .arg(r == 11 ? QStringLiteral("NFE_PROTOCOLO") : QStringLiteral("null")));
        exec("update NOTASAIDA set NF_STATUS = '1' where NF_REGISTRO = 10");
        destino = home() + "/exportados";
        QDir().mkpath(destino);
        ambiente.pastaPrograma = pasta;
        ambiente.caBundle = kv::test::NfeTestPki::instance().caCertificate();
        ambiente.certificados = loja.get();
    }
    QString destino, chave11;
    AmbienteNfe ambiente;
};

TEST_F(ExportacaoTest, XmlFilesOfTheRowsWithProtocolAsStored)
{
    const ResultadoExportacao r = exportarXmlCarteira({10, 11, 12, 999}, destino);
    EXPECT_TRUE(r.erro.isEmpty()) << qPrintable(r.erro);
    EXPECT_EQ(r.gerados, 2);
    EXPECT_EQ(mensagemExportacao(r.gerados, "XML"), "Foram gerado[s] 2 XML[s] na pasta selecionada.");
    const QByteArray guardado = coluna("NFE_XMLASSINADO").toUtf8();
    EXPECT_EQ(lerArquivo(destino + "/" + chave + "-nfe.xml"), guardado);
    EXPECT_EQ(lerArquivo(destino + "/" + chave11 + "-nfe.xml"), guardado);
    EXPECT_EQ(QDir(destino).entryList(QDir::Files).size(), 2);

    // No protocol anywhere: nothing written.
    EXPECT_EQ(exportarXmlCarteira({12}, destino + "/vazio").gerados, 0);
    EXPECT_FALSE(QDir(destino + "/vazio").exists());
}

TEST_F(ExportacaoTest, DanfePdfsOfTheRowsWithProtocol)
{
    std::unique_ptr<TdmNfe> dm = ConfigurarNFe("0001", "1", ambiente);
    ASSERT_TRUE(dm);
    const ResultadoExportacao r = exportarDanfeCarteira(*dm, {10, 11, 12}, destino);
    EXPECT_TRUE(r.erro.isEmpty()) << qPrintable(r.erro);
    EXPECT_EQ(r.gerados, 2);
    EXPECT_EQ(mensagemExportacao(r.gerados, "DANFE"), "Foram gerado[s] 2 DANFE[s] na pasta selecionada.");
    const QString texto = textoPdf(destino + "/" + chave + ".pdf");
    EXPECT_TRUE(texto.contains(chaveEmGrupos(chave))) << qPrintable(texto.left(400));
    EXPECT_TRUE(texto.contains("EMPRESA TESTE LTDA"));
    EXPECT_TRUE(QFile::exists(destino + "/" + chave11 + ".pdf"));
}

TEST_F(ExportacaoTest, AnExpiredCertificateIsNamedAndNoModuleIsMade)
{
    exec("update CERTIFICADOS_NFE set DATA_VALIDADE = '2020-01-02 00:00:00'");
    EXPECT_FALSE(ConfigurarNFe("0001", "1", ambiente));
    EXPECT_EQ(boxes_->last().caption, "Atenção!");
    EXPECT_EQ(boxes_->last().text, "Certificado: " + kv::test::NfeTestPki::a1Name() +
                                       "\r\rExpirou a validade em: 02/01/2020");
    exec("update CERTIFICADOS_NFE set CERTIFICADO = 'OUTRO'");
    EXPECT_FALSE(ConfigurarNFe("0001", "1", ambiente));
    EXPECT_TRUE(boxes_->last().text.startsWith("O(s) certificado(s) cadastrado(s) na empresa não está(ão) válido(s)"));
}

class EmailCarteiraTest : public ExportacaoTest {
protected:
    void SetUp() override
    {
        ExportacaoTest::SetUp();
        setExecutablePathForTesting(home() + "/KVMARLO");
        configuracaoGlobal().smtp = QStringLiteral("127.0.0.1");
        configuracaoGlobal().pop = QStringLiteral("127.0.0.1");
        exec("update EMPRESAS set EM_EMAIL_CCO = 'arquivo@korvane.test'");
        ui::FormularioEmail::registrar([this](const ui::PedidoEmail& p) { pedidos.append(p); });
        form = std::make_unique<TfmConsultaNFE>();
        form->ambiente = ambiente;
        form->show();
        form->MaEdDatasInicial->setText("01/09/2024");
        form->MaEdDatasFinal->setText("30/09/2024");
        form->cbCliFor->setCurrentIndex(FiltroCarteiraNf::Clientes);
        form->chkNFE->setChecked(true);
        form->rgSitua[FiltroCarteiraNf::Concluida]->setChecked(true);
        form->Consultar();
    }
    void TearDown() override
    {
        form.reset();
        ui::FormularioEmail::registrar({});
        configuracaoGlobal() = ConfiguracaoGlobal{};
        setExecutablePathForTesting({});
        ExportacaoTest::TearDown();
    }
    void marcar(int registro)
    {
        db::DataSet& d = *form->cdsNotas;
        for (int i = 0; i < d.recordCount(); ++i)
            if (d.value(i, d.fieldIndex("NF_REGISTRO")).toInt() == registro)
                form->marcar(i);
    }
    std::unique_ptr<TfmConsultaNFE> form;
    QList<ui::PedidoEmail> pedidos;
};

TEST_F(EmailCarteiraTest, TheMailAttachesTheMarkedRowsOnly)
{
    ASSERT_EQ(form->cdsNotas->recordCount(), 3);
    EXPECT_TRUE(form->btnEmail->isEnabled());
    marcar(10);
    marcar(12);  // no protocol: nothing to attach
    form->btnEmailClick();
    ASSERT_EQ(pedidos.size(), 1);
    const ui::PedidoEmail& p = pedidos.first();
    const QString pastaEmail = pasta + "NFE/EMAIL/";
    EXPECT_EQ(p.TipoAnexo, 1);
    EXPECT_EQ(p.ListaAnexo1, QStringList{pastaEmail + chave + "-nfe.xml"});
    EXPECT_EQ(p.ListaAnexo2, QStringList{pastaEmail + chave + ".pdf"});
    EXPECT_EQ(lerArquivo(pastaEmail + chave + "-nfe.xml"), coluna("NFE_XMLASSINADO").toUtf8());
    EXPECT_FALSE(QFile::exists(pastaEmail + chave11 + "-nfe.xml"));
    EXPECT_EQ(p.CCo, "arquivo@korvane.test");
    EXPECT_EQ(p.Assunto, "Envio de Nota Fiscal Eletrônica por Lote");
    EXPECT_TRUE(p.Mensagem.contains("EMITENTE.....: EMPRESA TESTE LTDA"));
    EXPECT_TRUE(p.Mensagem.contains("FILTRO.......: NF emitidas no período de 01/09/2024 à 30/09/2024"));
    EXPECT_TRUE(p.Mensagem.contains("CLIENTE......: Todos!!!"));
    EXPECT_TRUE(p.Para.isEmpty());
}

TEST_F(EmailCarteiraTest, NoMarkedRowOpensTheMailWithoutFiles)
{
    form->btnEmailClick();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.first().TipoAnexo, 2);
    EXPECT_TRUE(pedidos.first().ListaAnexo1.isEmpty());
}

TEST_F(EmailCarteiraTest, AnExpiredCertificateStopsTheMailWithoutFiles)
{
    exec("update CERTIFICADOS_NFE set DATA_VALIDADE = '2020-01-02 00:00:00'");
    marcar(10);
    form->btnEmailClick();
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_TRUE(boxes_->last().text.startsWith("Certificado: "));
    EXPECT_TRUE(QDir(pasta + "NFE/EMAIL").entryList(QDir::Files).isEmpty());
}

TEST_F(EmailCarteiraTest, WithoutServersOrOutsideTheModulesNothingHappens)
{
    configuracaoGlobal().pop.clear();
    form->btnEmailClick();
    EXPECT_EQ(boxes_->last().caption, "ALERTA");
    configuracaoGlobal().pop = QStringLiteral("127.0.0.1");
    setExecutablePathForTesting(home() + "/outro");
    boxes_->clear();
    form->btnEmailClick();
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_EQ(boxes_->count(), 0);
}

}  // namespace
}  // namespace kv::nfe::test
