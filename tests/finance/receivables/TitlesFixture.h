#pragma once

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "finance/receivables/ReceivableSettlement.h"
#include "finance/receivables/ReceivableTitleEntry.h"
#include "finance/receivables/ReceivableTitleSave.h"
#include "platform/Decimal.h"
#include "support/TestEnvironment.h"
#include "ui/TKvQuery.h"
#include "users/TConfigModulos.h"

#include <QDate>
#include <QVariant>

namespace kv::finance::receivables::test {

inline Decimal dec(const char* texto)
{
    return Decimal::fromString(QString::fromLatin1(texto));
}

// Company 0001 (client and revenue registry 0009) with a client, a revenue,
// accounts and title types: 11 records a bank movement, 12 does not, 13
// records one but keeps credits pending, 5 allows another clearing date.
class TitlesTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_RECDESPCOD = QStringLiteral("0009");
        c.codigos.insert(QStringLiteral("CO_JURRECEITA"), 201);
        c.codigos.insert(QStringLiteral("CO_MULRECEITA"), 202);
        c.codigos.insert(QStringLiteral("CO_DESRECEITA"), 203);
        users::configModulos().Usuario = 0;
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTECOD, EM_RECDESPCOD) VALUES ('0001', "
             "'EMPRESA UM', '0009', '0009')");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTECOD, EM_RECDESPCOD) VALUES ('0002', "
             "'EMPRESA DOIS', "
             "'0009', '0009')");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA, CL_RAZAO) "
             "VALUES (1, '0009', '00001', 'PADARIA', 'PADARIA PAO BOM LTDA')");
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) "
             "VALUES (101, '0009', 1, 1, 'VENDAS')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (7, '0001', 70)");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (8, '0001', 80)");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
             "VALUES (11, '0001', '0001', 'DEPOSITO', 'S')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
             "VALUES (12, '0001', '0002', 'CARTEIRA', 'N')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA, "
             "CT_CREPENDENTES, "
             "TP_ALTDATAPAGCOMP) VALUES (13, '0001', '0003', 'CHEQUE PRE', 'S', 'S', 'S')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA, "
             "TP_ALTDATAPAGCOMP) VALUES (5, '0001', '0005', 'BOLETO', 'N', 'S')");
    }
    void TearDown() override
    {
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }

    // An open title of key `registro` and value `valor` of client `cliente`,
    // type 11, issued 01/03/2026 and due 10/04/2026 as document "D" and its
    // key, observation NOTA, one line of revenue 001.001 per value given (or
    // one line of the whole value), saved as the title form saves it in one
    // instalment. The key is the one the receivables' key generator hands the
    // save next.
    void titulo(int registro, const char* valor, QList<const char*> linhas = {}, const char* empresa = "0001",
                int cliente = 1)
    {
        exec(QStringLiteral("SET GENERATOR GEN_CLITITULOS TO %1").arg(registro - 1));
        if (linhas.isEmpty())
            linhas << valor;
        ReceivableTitleEntry e;
        e.incluir(QString::fromLatin1(empresa));
        db::DataSet& t = *e.QuTitulosR;
        t.setValue(QStringLiteral("CFCODIGO"), cliente);
        t.setValue(QStringLiteral("TP_REGISTRO"), 11);
        t.setValue(QStringLiteral("TI_DTAEMISSAO"), QDate(2026, 3, 1));
        t.setValue(QStringLiteral("TI_DTAVENCIMENTO"), QDate(2026, 4, 10));
        t.setValue(QStringLiteral("TI_DUPLICATA"), QStringLiteral("D%1").arg(registro));
        t.setValue(QStringLiteral("TI_OBSERVACAO1"), QStringLiteral("NOTA"));
        for (const char* l : linhas) {
            ASSERT_TRUE(e.novaLinha());
            ASSERT_EQ(e.definirReceita(QStringLiteral("1.1")), QString());
            e.definirValor(Decimal::fromString(QString::fromLatin1(l)));
            ASSERT_TRUE(e.gravarLinha());
        }
        Parcela p;
        p.TI_PARCELA = 1;
        p.PARCELA_STR = InstalmentPlan::LetraParcela(1);
        p.TI_DTAVENCIMENTO = QDate(2026, 4, 10);
        p.TI_VLRTITULO = Decimal::fromString(QString::fromLatin1(valor));
        p.FLG_UTILIZACAO = QStringLiteral("N");
        ReceivableTitleSave::Novo n;
        n.plano.parcelas = {p};
        ASSERT_EQ(ReceivableTitleSave::gravarNovo(e, n).ultimoTitulo, registro);
    }

    // Title `registro` received in full on `data` into account 70 (key 7,
    // or `conta`) under type 0002 (no bank movement), with notice `aviso`,
    // as "&Baixar" sends it.
    void receber(int registro, const QDate& data, const QString& aviso = {}, int conta = 7)
    {
        ReceivableSettlement::Pedido p;
        p.registro = registro;
        p.empresa =
            scalar(QStringLiteral("select CECODEMP from CLITITULOS where TI_REGISTRO = %1").arg(registro))
                .toString();
        p.dataBaixa = p.dataCompensacao = data;
        p.aviso = aviso;
        p.contaRegistro = conta;
        p.tipoCodigo = QStringLiteral("0002");
        p.valorTitulo = p.valorBaixado =
            valor(QStringLiteral("select TI_VLRTITULO from CLITITULOS where TI_REGISTRO = %1").arg(registro));
        ReceivableSettlement::baixar(p);
    }

    Decimal valor(const QString& sql) { return Decimal::fromString(scalar(sql).toString()).rounded(2); }
    int contar(const QString& sql) { return scalar(sql).toInt(); }
};

}  // namespace kv::finance::receivables::test
