/*
 * Sets up what the generation and mail tests share: database rows for one complete invoice, a
 * local authority, a certificate folder and fixed options. SetUp prepares these, opcoes() ties
 * them into the options, and abrir() opens a generation on them. From there assinar() leads to a
 * signed invoice and autorizar() to an authorised one. The open generation is kept in geracao,
 * which assinar() works on, so abrir() has to come before it.
 */
#pragma once

#include "NfeServicos.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "nfe/TNfeGeracao.h"
#include "registries/CertificateStore.h"
#include "support/NfeAuthorityStandIn.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace kv::nfe::test {

// Company 0001 in São Paulo (homologation, normal emission) with the test
// A1 registered, client 1 in Rio de Janeiro, one product and invoice 10
// (number 123, series 1) with one item, saved and never generated; the
// authority stand-in up and the program folder under the test's home.
class GeracaoTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        using kv::test::NfeTestPki;
        // A failed ASSERT leaves SetUp at once; googletest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(NfeTestPki::instance().ok()) << qPrintable(NfeTestPki::instance().error());
        ASSERT_TRUE(autoridade.start(QStringLiteral(KV_NFE_SCHEMAS))) << qPrintable(autoridade.error());
        // Ends in a slash because file names are appended to it directly.
        pasta = home() + QStringLiteral("/programa/");
        QDir().mkpath(pasta + "Nfe/Log");
        QDir().mkpath(pasta + "Nfe/LogErro");
        ASSERT_TRUE(autoridade.writeServerList(pasta + "nfeServidoresHom.ini", {"SP", "SVC-AN", "SVC-RS"}));
        qputenv("KORVANE_NFE_SENHA_CERTIFICADO", NfeTestPki::a1Password().toUtf8());
        // The callback ignores its argument and gives the test password for whatever it is asked
        // about.
        loja = std::make_unique<registries::Pkcs12FolderStore>(
            NfeTestPki::instance().a1Folder(), [](const QString&) { return NfeTestPki::a1Password(); });
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");

        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_NFE, NFE_TIPO_EMISSAO, CO_CASASSAIDA, "
             "CO_NFECERTIFICADO) values (1, '0001', 2, '1', 2, 2)");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO, EM_CNPJ, EM_ENDERECO, EM_NUMERO, EM_BAIRRO, "
             "EM_CIDADE, EM_ESTADO, EM_CEP, EM_TELEFONE, EM_INSCESTADUAL, EM_CRT, MU_CODIGOMUNICIPIO, "
             "EM_TPIMP_DANFE, NFE_QTDE_TENTATIVAS) values ('0001', 'EMPRESA TESTE LTDA', 1, '12345678000195', "
             "'RUA DAS FLORES', '100', 'CENTRO', 'SAO PAULO', 'SP', '01001-000', '1133334444', "
             "'111.222.333.444', 3, '3550308', '1', 3)");
        exec("insert into TABELA_PAISES (CODIGO, SIGLA, NOME) values (1058, 'BR', 'BRASIL')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_TIPO, CL_RAZAO, CL_CNPJ, CL_ENDERECO, CL_NUMERO, "
             "CL_BAIRRO, MU_CODIGOMUNICIPIO, CL_CIDADE, CL_EST, CL_CEP, CL_TEL1, CL_INSC, CL_EMAIL_NEW, CL_PAIS) "
             "values (1, '0001', '1', 'CLIENTE DESTINO S/A', '98765432000198', 'AVENIDA ATLANTICA', '500', "
             "'COPACABANA', '3304557', 'RIO DE JANEIRO', 'RJ', '22010000', '2122221111', '', "
             "'compras@cliente.com.br', 'BRA')");
        // The issuer is in SP and the client in RJ, so the sale is interstate: a CFOP beginning
        // with 6, and ICMS at 12% on the item.
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (1, '6102', 'VENDA DE MERCADORIA')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_BARRAS, PR_CLASSFISCAL) values "
             "(1, '0001', '000001', '7891234567895', '8471.30.12')");
        exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_TIPO, NF_SERIE, NF_NUMERO, NF_TIPO_CLI_FOR, CFCODIGO, "
             "NO_REGISTRO, NF_DTAEMISSAO, NF_DTASAIDA, NF_FRETE, NF_VLRBASEICMS, NF_VLRICMS, NF_VLRTOTALNF, "
             "NF_DADOSADICIONAIS) values (10, '0001', 'M', '1', 123, 'C', 1, 1, "
             "'2024-09-10 10:00:00', '2024-09-10 10:00:00', 'S', 100, 12, 100, 'PEDIDO 55')");
        // The item agrees with the invoice header: 1 x 100 gives the total of 100, and 12% of the
        // base of 100 gives the ICMS of 12. Change one and the other has to follow.
        exec("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_TIPOPRODUTO, PR_REGISTRO, IT_PRODUTO, "
             "IT_DESCRICAO, IT_UNIDADE, IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRSUBTOTAL, IT_VLRTOTAL, IT_RTICMS, "
             "IT_VLRBASEICMS, IT_ALQICMS, IT_VLRICMS, IT_RTIPI, RTP_CODIGO_PIS, RTP_CODIGO_COFINS, NO_REGISTRO) "
             "values (10, 1, 'P', 1, '000001', 'COMPUTADOR PORTATIL', 'UN', 1, 100, 100, 100, '000', 100, 12, 12, "
             "'053', '07', '07', 1)");
        // Valid until 2030, well after the clock fixed in opcoes(), and under the name of the
        // certificate in the test folder.
        exec("insert into CERTIFICADOS_NFE (CECODEMP, CERTIFICADO, DATA_VALIDADE) values ('0001', '" +
             NfeTestPki::a1Name() + "', '2030-01-01')");
    }
    void TearDown() override
    {
        // The generation goes first, while the store it got as a raw pointer and the database are
        // still there.
        geracao.reset();
        qunsetenv("KORVANE_NFE_SENHA_CERTIFICADO");
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        DatabaseTest::TearDown();
    }

    // Options bound to this fixture: the store goes in as a raw pointer and esperar captures this,
    // so a generation built from them must not outlive the test.
    TNfeGeracao::Opcoes opcoes(int registro = 10)
    {
        TNfeGeracao::Opcoes o;
        o.Registro = registro;
        o.empresa = QStringLiteral("0001");
        o.usuario = 7;
        o.pastaPrograma = pasta;
        o.versaoPrograma = QStringLiteral("Korvane 1.0");
        o.caBundle = kv::test::NfeTestPki::instance().caCertificate();
        o.certificados = loja.get();
        // The clock stands still at 11:00, one hour after the invoice's emission, so times in the
        // log can be compared as exact text.
        o.agora = [] { return QDateTime(QDate(2024, 9, 10), QTime(11, 0)); };
        // Waits are noted in esperas and not slept, which keeps retries fast.
        o.esperar = [this](int ms) { esperas << ms; };
        return o;
    }
    // A generation opened on invoice `registro`; the opening must succeed.
    TNfeGeracao& abrir(int registro = 10)
    {
        // Replaces the generation held so far, so a reference returned by an earlier abrir() must
        // not be used after this.
        geracao = std::make_unique<TNfeGeracao>(opcoes(registro));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(geracao->Abrir());
        return *geracao;
    }
    // A null column comes back as an empty text. The column name is put into the SQL as it stands,
    // so it must be a plain name given by the test.
    QString coluna(const char* nome, int registro = 10)
    {
        return scalar(QStringLiteral("select %1 from NOTASAIDA where NF_REGISTRO = %2")
                          .arg(QString::fromLatin1(nome))
                          .arg(registro))
            .toString();
    }
    // Signs invoice 10 (answering No to the sending offer).
    QString assinar()
    {
        // Queued before Gerar(), which puts the question once the invoice is signed. The key is
        // then read back from the row and not from the object.
        boxes_->reply(MessageButton::No);
        geracao->Gerar();
        return coluna("NFE_ID");
    }

    // Signs, sends and has invoice 10 authorised; its key in `chave`.
    void autorizar()
    {
        abrir();
        chave = assinar();
        // Both answers are scripted before Enviar() asks for them: 103 accepts the batch and gives
        // the receipt, then 104 reports it processed, with 100 authorising this key. The second
        // answer carries the key, so signing has to come first.
        autoridade.script(kAutorizacao, kv::test::NfeAuthorityStandIn::retEnviNFe(103, kRecibo));
        autoridade.script(kRetorno, kv::test::NfeAuthorityStandIn::retConsReciNFe(kRecibo, 104, chave, 100,
                                                                                  "135240000012345"));
        geracao->Enviar();
        ASSERT_EQ(coluna("NFE_STATUS"), "A");
    }

    QString pasta, chave;
    kv::test::NfeAuthorityStandIn autoridade;
    std::unique_ptr<registries::Pkcs12FolderStore> loja;
    // Declared after loja and therefore destroyed before it, in keeping with the raw pointer it
    // holds.
    std::unique_ptr<TNfeGeracao> geracao;
    QList<int> esperas;
};

}  // namespace kv::nfe::test
