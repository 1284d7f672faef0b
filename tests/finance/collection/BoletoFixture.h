/*
 * Gives the boleto tests a database with one company, one client and several banks, and an issuing
 * run whose pages are collected in memory. A test adds accounts and titles through the helpers,
 * starts the run and then looks at the pages, the message boxes or the stored rows. SetUp changes
 * the company configuration and the bank registry, which outlive a single test, so TearDown has to
 * put both back.
 */
#pragma once

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "finance/collection/BankModule.h"
#include "finance/collection/EmissaoBoletos.h"
#include "finance/collection/TgbTitulo.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::finance_collection::test {

// A stand-in for a bank the pack serves: its digit is fixed, its free
// field is the nosso número zero-filled to 25 and its remittance one record
// per title.
class ModuloDeTeste : public BankModule {
public:
    explicit ModuloDeTeste(int codigo) : codigo_(codigo) {}
    QString codigo() const override { return StrZero(codigo_, 3); }
    QString digitoBanco() const override { return "9"; }
    QString CalcularDigitoNossoNumero(const TgbTitulo&) const override { return "7"; }
    QString CampoLivre(const TgbTitulo& t) const override { return CompletarZeros(t.NossoNumero, 25); }
    // One record per title of the remittance: its nosso número.
    QStringList GerarRemessa(const TgbCobranca& c) const override
    {
        // The lines follow the order of the titles, so a test can tell from the file which titles
        // went and in what sequence.
        QStringList l;
        for (const TgbTitulo& t : c.Titulos)
            l << QStringLiteral("1") + t.NossoNumero;
        return l;
    }

private:
    int codigo_;
};

class BoletoFixture : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        // The base goes first because the inserts below need its database.
        DatabaseTest::SetUp();
        configuracaoEmpresa().caption = "KvMarlo";
        configuracaoEmpresa().CECODEMP = "0001";
        // Replaces the modules of these four banks only. Banks 33, 353 and 356 keep their own
        // rules, and 999 stays without a module.
        for (int banco : {1, 151, 237, 347})
            BankModules::registrar(std::make_shared<ModuloDeTeste>(banco));
        exec(
            "UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CNPJ, EM_ENDERECO, EM_NUMERO, EM_CIDADE, "
            "EM_ESTADO, EM_CEP) VALUES ('0001', 'EMPRESA MODELO LTDA', '012345678000195', 'RUA UM', '10', "
            "'SAO PAULO', 'SP', '01001000') MATCHING (CECODEMP)");
        // Bank 999 gets a row too, so that a run for it finds the bank and fails for lack of a
        // module, not for lack of a record.
        for (int banco : {1, 33, 151, 237, 347, 353, 356, 999})
            insert("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) VALUES (?, ?, 5)",
                   {banco, QStringLiteral("BANCO %1").arg(banco)});
        exec(
            "INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_TIPO, CL_CNPJ, CL_ENDERECO, "
            "CL_NUMERO, CL_BAIRRO, CL_CIDADE, CL_EST, CL_CEP) VALUES (1, '0001', '00001', 'CLIENTE PAGADOR "
            "SA', "
            "'1', '98765432000198', 'AV BRASIL', '100', 'CENTRO', 'RIO DE JANEIRO', 'RJ', '20000000')");
        emissao.EmpresaTitulos = "0001";
        // Takes each boleto as data in place of printing it. This concerns the fixture's own run;
        // a form under test has another one.
        emissao.Saida = [this](const BoletoDados& b) { paginas.append(b); };
    }
    void TearDown() override
    {
        // Undoes what SetUp registered and configured before the base is torn down; left in place,
        // the test modules would answer for these banks in later tests.
        BankModules::restaurar();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // The record number doubles as the account code, so account 1 is found by typing "1". Agency
    // and account are fixed at 001234-5 and 0005678901-6, which is where the texts expected by the
    // form tests come from.
    void conta(int registro, int banco, const QString& carteira = "101", const QString& codigo = "1234567",
               int nosso = 0)
    {
        insert("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_AGENCIA, CT_AGENCIADIG, "
               "CT_CONTA, CT_DIG, CT_CARTEIRA, CT_CODEMPRESABANCO, CT_NOSSONUMERO) "
               "VALUES (?, '0001', ?, ?, '001234', '5', '0005678901', '6', ?, ?, ?)",
               {registro, registro, banco, carteira, codigo, nosso});
    }
    // An open title of client 1, issued on 10 February 2025. The parameter conta is the account's
    // record number and hides the helper of that name here. A missing aviso and an nf of 0 are
    // stored as NULL, not as an empty text or a zero.
    void titulo(int registro, int conta, const QString& duplicata,
                const QDate& vencimento = QDate(2025, 3, 10), const char* valor = "1234.56",
                const QVariant& aviso = {}, int nf = 0)
    {
        insert("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, CT_REGISTRO, TI_DUPLICATA, "
               "TI_DTAEMISSAO, "
               "TI_DTAVENCIMENTO, TI_VLRTITULO, TI_AVISO, TI_BAIXADO, NF_REGISTRO) "
               "VALUES (?, '0001', 1, ?, ?, ?, ?, ?, ?, 'N', ?)",
               {registro, conta, duplicata, QDate(2025, 2, 10), vencimento, QString::fromLatin1(valor),
                aviso.isValid() ? aviso : QVariant(QMetaType(QMetaType::QString)),
                nf > 0 ? QVariant(nf) : QVariant(QMetaType(QMetaType::Int))});
    }
    // The run as the form starts it for an account.
    bool gerar(int ctRegistro, int operacao = 0)
    {
        // Operation 0 prints and gets no file name; any other value writes remessa.rem under the
        // test's home directory.
        emissao.opcoes.TipoOperacao = operacao;
        emissao.opcoes.ContaRegistro = ctRegistro;
        emissao.opcoes.ContaMostrada = "CONTA";
        emissao.opcoes.Arquivo = operacao ? home() + "/remessa.rem" : QString();
        emissao.CarteiraAberta = true;
        return emissao.GerarBoletos();
    }
    // Texts of the message boxes in the order shown. They pile up until boxes_ is cleared, so a
    // test with several steps clears it between them.
    QStringList textos() const
    {
        QStringList l;
        for (const MessageRequest& m : boxes_->shown())
            l << m.text;
        return l;
    }
    // A NULL comes back as an empty string, so empty means the title has not been marked.
    QString aviso(int titulo)
    {
        return scalar(QStringLiteral("SELECT TI_AVISO FROM CLITITULOS WHERE TI_REGISTRO = %1").arg(titulo))
            .toString();
    }
    int nossoNumero(int conta)
    {
        return scalar(QStringLiteral("SELECT CT_NOSSONUMERO FROM CONTAS WHERE CT_REGISTRO = %1").arg(conta))
            .toInt();
    }

    EmissaoBoletos emissao;
    // Pages of the run above, in the order they were issued; repeated runs in one test append to
    // the list.
    QList<BoletoDados> paginas;
};

}  // namespace kv::finance_collection::test
