#pragma once

#include "BankFilesFixture.h"
#include "TituloPagarDigitado.h"

#include "db/DataSet.h"
#include "finance/bankfiles/ContaPagadora.h"
#include "finance/bankfiles/ProcessarRemessa.h"
#include "finance/bankfiles/TitulosRemessa.h"
#include "finance/payables/PayableTitleEntry.h"
#include "finance/payables/PayableTitleSave.h"
#include "finance/payables/PayablesPortfolio.h"
#include "finance/payables/PortfolioRemittance.h"
#include "ui/TKvQuery.h"

#include <gtest/gtest.h>

namespace kv::finance::bankfiles::test {

// The bank-file fixture with what the payable title form needs to save a
// boleto title (expense codes of the registry company 0009, one of them a
// fine and one a discount, and a boleto title type), paying accounts at banks
// 341 (code 40) and 237 (code 50), and a utility company (supplier 3). Titles
// are saved by the title form's own save, listed by the portfolio and handed
// to the remittance run as the form hands them: no column is written by hand.
class TitulosGravadosFixture : public BankFilesFixture {
protected:
    enum Despesas { kMaterial = 11, kMulta = 12, kDesconto = 13, kJuros = 14 };

    void SetUp() override
    {
        BankFilesFixture::SetUp();
        exec("UPDATE EMPRESAS SET EM_RECDESPCOD = '0009', EM_FORNECEDORCOD = '0001' WHERE CECODEMP = '0001'");
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) VALUES (341, 'BANCO 341', 5)");
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) VALUES (237, 'BANCO 237', 7)");
        conta(40, 341, "0321", "0", "0012345", "6", "CONV341");
        conta(50, 237, "2345", "1", "0054321", "9", "12345678");
        despesa(kMaterial, 2, "MATERIAL ELETRICO", nullptr);
        despesa(kMulta, 5, "MULTAS PAGAS", "DS_MULTA = 'S'");
        despesa(kDesconto, 4, "DESCONTOS OBTIDOS", "DS_DESCONTO = 'S', DS_REDUTOR = 'S'");
        despesa(kJuros, 3, "JUROS PAGOS", "DS_JUROS = 'S'");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, TP_PAGAMENTO) "
             "VALUES (21, '0001', '0021', 'BOLETO', 1)");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, TP_PAGAMENTO) "
             "VALUES (22, '0001', '0022', 'TED', 3)");
        exec("UPDATE FORNECEDORES SET FO_TIPO = 'J', FO_CNPJ = '98765432000198', FO_ENDERECO = 'RUA A', "
             "FO_NUMERO = '10', FO_CEP = '30120010' WHERE CFCODIGO = 1");
        exec("INSERT INTO ATIVIDADE (AT_CODIGO, AT_DESCRICAO, AT_CONCESSIONARIA) VALUES ('0001', 'LUZ', 'S')");
        fornecedor(3, "00003", "COMPANHIA DE LUZ");
        exec("UPDATE FORNECEDORES SET AT_CODIGO = '0001' WHERE CFCODIGO = 3");
    }

    void despesa(int registro, int item, const char* descricao, const char* papel)
    {
        insert("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES (?, '0009', 1, ?, ?)",
               {registro, item, QString::fromLatin1(descricao)});
        if (papel)
            exec(QStringLiteral("UPDATE DESPESAS SET %1 WHERE DS_REGISTRO = %2")
                     .arg(QString::fromLatin1(papel))
                     .arg(registro));
    }

    // A boleto of `fornecedor` ("00001") as the user enters it in the title
    // form: the document with its face value on an ordinary expense, saved
    // (the inclusion writes the instalment); then, with the boleto in hand,
    // the same title edited: the typed line, a fine, an interest and a
    // discount line, saved again. Returns the title's key.
    int gravarBoleto(const QString& fornecedor, int cfcodigo, const QString& linha, const char* face,
                     const char* desconto = nullptr, const char* multa = nullptr, const char* juros = nullptr)
    {
        return gravarTitulo(fornecedor, cfcodigo, QStringLiteral("0021"), {}, linha, face, desconto, multa, juros);
    }
    // A TED (type 0022) to the supplier's account `contaCedente`, entered the same way.
    int gravarTed(const QString& fornecedor, int cfcodigo, const QString& contaCedente, const char* face,
                  const char* desconto = nullptr, const char* multa = nullptr)
    {
        return gravarTitulo(fornecedor, cfcodigo, QStringLiteral("0022"), contaCedente, {}, face, desconto, multa,
                            nullptr);
    }
    int gravarTitulo(const QString& fornecedor, int cfcodigo, const QString& tipo, const QString& contaCedente,
                     const QString& linha, const char* face, const char* desconto, const char* multa,
                     const char* juros)
    {
        TituloDigitado t;
        t.empresaDespesas = QStringLiteral("0009");
        t.fornecedor = fornecedor;
        t.cfcodigo = cfcodigo;
        t.tipo = tipo;
        t.contaCedente = contaCedente;
        if (face)
            t.linhas << LinhaDigitada{"001002", face};
        t.codigoBarras = linha;
        for (const LinhaDigitada& l : {LinhaDigitada{"001005", multa}, LinhaDigitada{"001003", juros},
                                       LinhaDigitada{"001004", desconto}})
            if (l.valor)
                t.linhasDaEdicao << l;
        return DigitarTituloPagar(t);
    }

    // The portfolio's December list handed to the remittance form as the form
    // takes it, for the paying account of code `contaPagadora`.
    PedidoRemessa pedidoDoPortfolio(int contaPagadora)
    {
        payables::PortfolioFilter f;
        f.empresa = QStringLiteral("0001");
        f.dataInicial = QDate(2026, 12, 1);
        f.dataFinal = QDate(2026, 12, 31);
        const payables::PortfolioStatement s = payables::PayablesPortfolio::consulta(f, {"0001"}, false);
        EXPECT_TRUE(s.ok()) << s.aviso.toStdString() << s.erroData.toStdString();
        db::DataSet lista;
        payables::PayablesPortfolio::abrir(lista, s);
        PedidoRemessa p;
        p.conta = *CarregarConta(contaPagadora);
        p.empresaAtual = EmpresaPorCodigo("0001");
        const RemessaPagarRequest pedido =
            payables::PortfolioRemittance::montar(lista, {}, p.conta.CT_REGISTRO, "01/12/2026", "31/12/2026");
        p.titulos = pedido.titulos;
        for (TituloRemessa& t : p.titulos)
            CompletarContaFornecedor(t);
        return p;
    }

    // The file the run writes for that list.
    ArquivoGerado gerar(const PedidoRemessa& pedido)
    {
        ProcessarRemessa run(pedido);
        run.preparar();
        return run.gerar(QString::number(run.numeroOferecido()), relogio());
    }
};

}  // namespace kv::finance::bankfiles::test
