#pragma once

#include "PayablesFixture.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/payables/PayableSettlement.h"
#include "finance/payables/PayableTitleEntry.h"
#include "finance/payables/PayableTitleSave.h"
#include "platform/Decimal.h"
#include "ui/TKvQuery.h"
#include "users/LoggedUser.h"

#include <QDate>
#include <QList>

#include <functional>

namespace kv::finance::payables::test {

// What an open title of the settlement fixture is typed with besides its
// value and lines.
struct TituloDigitado {
    QDate vencimento{2026, 4, 10};
    int fornecedor = 1;
    QStringList observacao{QStringLiteral("NOTA")};
};

// Payable titles to settle in company 0001 (configuration row 1, whose
// cheque-issue type is 20), with accounts 70 (key 7) and 80 (key 8) of 0001
// and 90 (key 9) of 0002, expense codes for interest, fine and discount, and
// expense 001.002 (key 11) of the registry company 0009 on every line, and
// title types: 11 moves the bank, 12 does not, 20 is the company's cheque.
class SettlementFixture : public PayablesFixture {
protected:
    void SetUp() override
    {
        PayablesFixture::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.codigos.insert(QStringLiteral("CO_JURDESPESA"), 301);
        c.codigos.insert(QStringLiteral("CO_MULDESPESA"), 302);
        c.codigos.insert(QStringLiteral("CO_DESDESPESA"), 303);
        users::loggedUser().setId(0);
        exec(
            "INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, TP_REGISTRO_EMISSAO_CHEQUE) VALUES (1, '0001', 20)");
        exec("UPDATE EMPRESAS SET CO_REGISTRO = 1, EM_CNPJ = '012345678000190' WHERE CECODEMP = '0001'");
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (1, 'BANCO UM')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO) VALUES (7, '0001', 70, 1)");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO) VALUES (8, '0001', 80, 1)");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO) VALUES (9, '0002', 90, 1)");
        despesa(11, "0009", 1, 2, "MATERIAL");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
             "VALUES (11, '0001', '0001', 'DEPOSITO', 'S')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
             "VALUES (12, '0001', '0002', 'CARTEIRA', 'N')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
             "VALUES (20, '0001', '0020', 'CHEQUE EMITIDO', 'S')");
    }

    // An open title of key `registro` and value `valor`, issued 01/03/2026
    // as document "D" and its key, saved as the title form saves it: by
    // default supplier 1 (its name PAPELARIA CENTRAL the bearer), due
    // 10/04/2026, observation NOTA; type 11, account 70, department 4, one
    // expense line 001.002 per value given (or one line of the whole value).
    // The key is the one the payables' key generator hands the save next.
    void aberto(int registro, const char* valor, QList<const char*> linhas = {}, const char* empresa = "0001",
                const TituloDigitado& digitado = {})
    {
        exec(QStringLiteral("SET GENERATOR GEN_FORTITULOS TO %1").arg(registro - 1));
        if (linhas.isEmpty())
            linhas << valor;
        QList<LinhaDocumento> l;
        for (const char* v : linhas)
            l << LinhaDocumento{"001002", v};
        const InclusionResult r = documentoSalvo(
            l, QDate(2026, 3, 1), digitado.vencimento, QStringLiteral("D%1").arg(registro).toLatin1(),
            digitado.fornecedor, empresa, 11, 7,
            [](PayableTitleEntry& e) { e.QuPagarTit->setValue(QStringLiteral("DE_REGISTRO"), 4); },
            digitado.observacao);
        ASSERT_EQ(
            contar(QStringLiteral("select count(*) from FORTITULOS where TI_REGISTRO = %1").arg(registro)),
            1);
    }

    // A withheld tax of the registry, kept by the service expense 003.012
    // (key 14): its withholding lines take the expense named
    // `nome` (group 6, key 100 + 2 x registro), its tax title the next one;
    // the collection code, rate and guide kind are the tax's.
    void impostoRetido(int registro, const char* nome, const char* codigo, const char* percentual,
                       const char* guia)
    {
        if (contar("select count(*) from DESPESAS where DS_REGISTRO = 14") == 0)
            despesa(14, "0009", 3, 12, "SERVICOS PRESTADOS");
        if (contar(
                QStringLiteral("select count(*) from IMPOSTO_CPAGAR where IP_REGISTRO = %1").arg(registro)) ==
            0) {
            despesa(100 + 2 * registro, "0009", 6, 2 * registro, nome);
            despesa(101 + 2 * registro, "0009", 6, 2 * registro + 1, "A RECOLHER");
            insert(
                "INSERT INTO IMPOSTO_CPAGAR (IP_REGISTRO, DS_REGISTRO, DS_NOVA_DESPESA, IP_COD_RECOLHIMENTO, "
                "IP_PERCENTUAL, VAL_RECOLHIMENTO_GUIA, VAL_LIMITE_BASE_CALC, FLG_CALC_TIPO_OPER, "
                "FLG_TIPO_GUIAS, "
                "CFCODIGO) VALUES (?, ?, ?, ?, CAST(? AS NUMERIC(9,4)), 0, 0, 'N', ?, 0)",
                {registro, 100 + 2 * registro, 101 + 2 * registro, codigo, percentual, guia});
        }
        insert(
            "INSERT INTO TAB_IMPOSTORETIDOXDESPESA (ID_DESPESA, ID_IMPOSTO_PAGAR, CECODEMP) VALUES (14, ?, "
            "'0009')",
            {registro});
    }

    // A document entered and saved as the title form saves it, in one
    // instalment (of type and account keys `tipo` and `conta` when given):
    // each line an expense code and its value, typed after the
    // dates as the withholding reads them. What the save wrote, the tax
    // titles among it.
    struct LinhaDocumento {
        const char* despesa;
        const char* valor;
    };
    InclusionResult documentoSalvo(const QList<LinhaDocumento>& linhas, const QDate& emissao,
                                   const QDate& vencimento, const QByteArray& duplicata = {},
                                   int fornecedor = 1, const char* empresa = "0001", int tipo = 0,
                                   int conta = 0,
                                   const std::function<void(PayableTitleEntry&)>& cabecalho = {},
                                   const QStringList& observacao = {})
    {
        PayableTitleEntry e;
        e.empresa = QString::fromLatin1(empresa);
        e.empresaDespesas = QStringLiteral("0009");
        e.incluir();
        e.QuPagarTit->setValue(QStringLiteral("CFCODIGO"), fornecedor);
        e.QuPagarTit->setValue(QStringLiteral("TI_DTAEMISSAO"), emissao);
        e.QuPagarTit->setValue(QStringLiteral("TI_DTAVENCIMENTO"), vencimento);
        if (tipo != 0)
            e.QuPagarTit->setValue(QStringLiteral("TP_REGISTRO"), tipo);
        if (conta != 0)
            e.QuPagarTit->setValue(QStringLiteral("CT_REGISTRO"), conta);
        if (!duplicata.isEmpty())
            e.QuPagarTit->setValue(QStringLiteral("TI_DUPLICATA"), QString::fromLatin1(duplicata));
        if (cabecalho)
            cabecalho(e);
        for (const LinhaDocumento& l : linhas) {
            e.novaLinha();
            EXPECT_EQ(e.definirDespesa(QString::fromLatin1(l.despesa)), "") << l.despesa;
            e.definirValor(d(l.valor));
            EXPECT_TRUE(e.gravarLinha()) << l.despesa;
        }
        SaveFields c;
        c.empresa = QString::fromLatin1(empresa);
        c.fornecedor = QStringLiteral("%1").arg(fornecedor, 5, 10, QLatin1Char('0'));
        c.parcela = QStringLiteral("001/001");
        c.observacao = observacao;
        PayableTitleSave::prepararLinha(e, c, {});
        const auto plano = PayableTitleSave::planoDaInclusao(e, c, false);
        return PayableTitleSave::gravarInclusao(e, c, {plano.plano, false, {}});
    }

    // A service document of supplier 1 saved as the title form saves it,
    // whose line withholds 1,5 % (tax 44, collection code 1708): what the
    // save wrote, the tax title among it.
    InclusionResult documentoComRetencao(const char* valor, const QDate& emissao = QDate(2026, 3, 10))
    {
        if (scalar("select count(*) from IMPOSTO_CPAGAR where IP_REGISTRO = 44").toInt() == 0) {
            despesa(14, "0009", 3, 12, "SERVICOS PRESTADOS");
            despesa(15, "0009", 5, 1, "IRRF RETIDO");
            despesa(16, "0009", 5, 2, "IRRF A RECOLHER");
            exec(
                "INSERT INTO IMPOSTO_CPAGAR (IP_REGISTRO, DS_REGISTRO, DS_NOVA_DESPESA, IP_COD_RECOLHIMENTO, "
                "IP_PERCENTUAL, VAL_RECOLHIMENTO_GUIA, VAL_LIMITE_BASE_CALC, FLG_CALC_TIPO_OPER, "
                "FLG_TIPO_GUIAS, "
                "CFCODIGO) VALUES (44, 15, 16, '1708', 1.5, 0, 0, 'N', 'D', 0)");
            exec("INSERT INTO TAB_IMPOSTORETIDOXDESPESA (ID_DESPESA, ID_IMPOSTO_PAGAR, CECODEMP) VALUES (14, "
                 "44, "
                 "'0001')");
        }
        return documentoSalvo({{"003012", valor}}, emissao, emissao.addDays(30));
    }

    // A title paid on account 70 with type 0002 (no bank movement), as the
    // settlement form pays it, with the apuração date typed: its value plus
    // the interest and fine, less the discount.
    void baixarTitulo(int registro, const QDate& data, const QDate& apuracao = {}, const char* juros = "0",
                      const char* multa = "0", const char* desconto = "0")
    {
        const QVariantMap t = PayableSettlement::carregar(registro).value();
        PayableSettlement::Pedido p;
        p.registro = registro;
        p.empresa = QStringLiteral("0001");
        p.empresaTitulo = t.value(QStringLiteral("CECODEMP")).toString().trimmed();
        p.fornecedorOrigem = t.value(QStringLiteral("FO_ORIGEM")).toInt();
        p.contaCodigo = QStringLiteral("70");
        p.contaRegistro = 7;
        p.tipoCodigo = QStringLiteral("0002");
        p.tipoRegistro = 12;
        p.dataBaixa = data;
        p.apuracao = apuracao;
        p.referencia = t.value(QStringLiteral("REF_RECOLHIMENTO")).toString().trimmed();  // shown by the form
        p.juros = d(juros);
        p.multa = d(multa);
        p.desconto = d(desconto);
        p.valorTitulo = Decimal::fromString(t.value(QStringLiteral("TI_VLRTITULO")).toString());
        p.valorBaixado = p.valorTitulo + p.juros + p.multa - p.desconto;
        PayableSettlement::baixar(p);
    }

    Decimal valor(const QString& sql) { return Decimal::fromString(scalar(sql).toString()).rounded(2); }
    int contar(const QString& sql) { return scalar(sql).toInt(); }
    static Decimal d(const char* texto) { return Decimal::fromString(QString::fromLatin1(texto)); }
};

}  // namespace kv::finance::payables::test
