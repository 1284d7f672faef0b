#pragma once

#include "common/ConfiguracaoEmpresa.h"
#include "db/UnitOfWork.h"
#include "purchasing/TDmPedidoCompra.h"
#include "purchasing/TDmRequisicao.h"
#include "stock/TdmEstoque.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace kv::purchasing::test {

// Company 0001 (MATRIZ, its configuration record 1) with a supplier 00007
// (its own payment form 30 DIAS) and its contact 1, a buyer 0003, two
// payment forms, an incoming operation 0010, a delivery and a billing address,
// a product (PR_CHAVE01 CHV-PARAF, purchase IPI 12) and a service of the
// product registry company 0001, and user 7 logged in; the second connection
// open, as the purchasing screens read on it.
class PurchasingFixture : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.tipoCodigoCompras = QStringLiteral("0");
        users::configModulos().Usuario = 7;
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_PEDIDO, CO_PRODFORN) VALUES (1, '0001', 0, 'S')");
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) VALUES ('0001', 'MATRIZ', 1) "
             "MATCHING (CECODEMP)");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0002', 'FILIAL')");
        exec("INSERT INTO FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO) VALUES (51, '00030', '30 DIAS')");
        exec("INSERT INTO FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO) VALUES (52, '00001', 'A VISTA')");
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_FANTASIA, FO_REGISTRO) "
             "VALUES (31, '0001', '00007', 'ACO FORTE LTDA', 'ACO FORTE', 51)");
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) "
             "VALUES (32, '0001', '00008', 'SEM FANTASIA LTDA')");
        exec("INSERT INTO FORCONTATOS (CFCODIGO, FC_REGISTRO, FC_NOME) VALUES (31, 1, 'MARIA')");
        exec("INSERT INTO COMPRADORES (CO_REGISTRO, CECODEMP, CO_CODIGO, CO_DESCRICAO) VALUES (41, '0001', 3, 'JOSE')");
        exec("INSERT INTO OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO) VALUES (61, '0001', '0010', "
             "'COMPRA')");
        exec("INSERT INTO EMP_EDENTREGA (EG_REGISTRO, EG_CODIGO, CECODEMP, EG_APELIDO) VALUES (71, '000001', '0001', "
             "'DEPOSITO')");
        exec("INSERT INTO EMP_COBRANCA (EC_REGISTRO, CECODEMP, EC_APELIDO) VALUES (81, '0001', 'SEDE')");
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CHAVE01, PR_DESCRICAO, PR_UNDVENDA, PR_TIPO, "
             "PR_ALIQIPICOMP) VALUES (91, '0001', '000100', 'CHV-PARAF', 'PARAFUSO', 'UN', 'P', 12)");
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_UNDVENDA, PR_TIPO) "
             "VALUES (92, '0001', '000200', 'MONTAGEM', 'HR', 'S')");
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_UNDVENDA, PR_TIPO) "
             "VALUES (90, '0002', '000100', 'PARAFUSO DA FILIAL', 'CX', 'P')");
        openSecondConnection();
    }
    void TearDown() override
    {
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }

    // A new order of company 0001 to supplier 00007 by buyer 0003, ready to
    // pass every check, with `produtos` product items of 2 x 50.00.
    PedidoCompra& novoPedido(TDmPedidoCompra& dm, int produtos = 1)
    {
        dm.NovoPedido();
        PedidoCompra& p = dm.pedido;
        p.FO_REDUZIDO = QStringLiteral("00007");
        p.CO_CODIGO = QStringLiteral("3");
        p.FO_CODIGO = QStringLiteral("00001");
        for (int i = 0; i < produtos; ++i) {
            ItemPedidoCompra& item = p.NovoItem();
            item.IT_PRODUTO = QStringLiteral("000100");
            item.PR_REGISTRO = 91;
            item.IT_DESCRICAO = QStringLiteral("PARAFUSO");
            item.IT_QUANTIDADE = Decimal(2);
            item.IT_VLRUNITARIO = Decimal::fromString("50.00");
            item.IT_VLRTOTAL = item.Total();
        }
        return p;
    }
    // The requester 7 (ANA), the reason 50 (code 5) and the outgoing
    // operation 0020 (division 1) that requisitions and their service name.
    void dadosDeRequisicao()
    {
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'ANA')");
        exec("INSERT INTO MOTIVO_REQUISICAO (MR_REGISTRO, MR_CODIGO, MR_DESCRICAO) VALUES (50, 5, 'REPOSICAO')");
        exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, DV_REGISTRO) "
             "VALUES (70, '0001', '0020', 'CONSUMO', 1)");
    }
    // A requisition of user 7 for reason 50 with the items (product,
    // quantity requested) given, stored by the requisition's own save; its key.
    int requisicaoGravada(const std::vector<std::pair<int, double>>& itens)
    {
        TDmRequisicao dm;
        dm.ExecutarDataServer();
        dm.NovaRequisicao(7);
        dm.requisicao.MR_REGISTRO = 50;
        QString aviso;
        for (const auto& [produto, quantidade] : itens) {
            ItemRequisicao* i = dm.NovoItem(QString(), aviso);
            i->PR_REGISTRO = produto;
            i->IT_QTDREQUISITADA = quantidade;
            i->quantidadeInformada = true;
        }
        dm.Gravar();
        return dm.requisicao.RQ_REGISTRO;
    }
    // `quantidade` of the product into division 1 of company 0001, posted by
    // the stock model.
    void entradaEstoque(int produto, int quantidade)
    {
        stock::Movimento m;
        m.CECODEMP = QStringLiteral("0001");
        m.DV_REGISTRO = 1;
        m.PR_REGISTRO = produto;
        m.EMT_REGISTRO = 1;
        m.EMT_TIPO = QStringLiteral("E");
        m.EM_DATA = QDateTime(QDate(2026, 1, 2), QTime(8, 0));
        m.EM_QTDE = Decimal(quantidade);
        m.EM_UNITARIO = m.EM_CUSTO = Decimal(3);
        m.EM_CUSTO_TOTAL = Decimal(3 * quantidade);
        m.ALTERA_CUSTO = QStringLiteral("S");
        db::UnitOfWork work;
        stock::TdmEstoque::compartilhado()->IncluirMovimento(m);
        work.commit();
    }
    QStringList linhas(const QString& sql)
    {
        QSqlQuery q(db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        QStringList l;
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.record().count(); ++i)
                c << (q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString());
            l << c.join(u' ');
        }
        return l;
    }
};

}  // namespace kv::purchasing::test
