#pragma once

#include "common/ConfiguracaoEmpresa.h"
#include "db/UnitOfWork.h"
#include "platform/gui/ModalRunner.h"
#include "sales/OrderApproval.h"
#include "sales/OrderValues.h"
#include "sales/SalesOrder.h"
#include "sales/SalesOrderStore.h"
#include "support/FormDriving.h"
#include "support/StockPostings.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"

#include <QSqlQuery>
#include <QStringList>

#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace kv::sales::test {

// Company 0001 (MATRIZ) with a client, two sellers, an operation that moves
// stock and integrates the down payment, a payment form, a carrier, a
// product (3 in stock) and a service, the approval levels of quotes and orders, and
// user 7 as the logged-in user.
class SalesFixture : public kv::test::DatabaseTest {
protected:
    // Every right on the main module's menu item that opens `nomeForm` to
    // user 7, through a group of his own: what a window opened through the
    // registered forms, held within the rights of its governing item, needs
    // to offer its write buttons.
    void concederAoUsuario7(const QString& nomeForm)
    {
        exec("UPDATE OR INSERT INTO USUARIOS (US_REGISTRO, US_NOME, US_DESATIVADA) VALUES (7, 'BALCAO', 'N') "
             "MATCHING (US_REGISTRO)");
        exec("UPDATE OR INSERT INTO GRUPOUSUARIOS (GU_REGISTRO, GU_NOME, GU_PRIORIDADE) VALUES (907, "
             "'VENDAS', 1) "
             "MATCHING (GU_REGISTRO)");
        exec("UPDATE OR INSERT INTO USUARIOSGRUPOS (US_REGISTRO, GU_REGISTRO) VALUES (7, 907) "
             "MATCHING (US_REGISTRO, GU_REGISTRO)");
        exec(QStringLiteral(
                 "INSERT INTO MENUS (ME_SISTEMA, ME_NOME, ME_NOME_FORM, ME_TIPO) VALUES ('KVMARLO', "
                 "'MNU%1', '%1', 1)")
                 .arg(nomeForm.toUpper()));
        exec(QStringLiteral(
                 "INSERT INTO GRUPOUSUARIOSITENS (GU_REGISTRO, ME_REGISTRO, GI_VISIBLE, GI_ENABLE, "
                 "GI_INCLUIR, GI_EDITAR, GI_EXCLUIR, GI_LOCALIZAR) SELECT 907, ME_REGISTRO, 'S', 'S', "
                 "'S', 'S', 'S', 'S' FROM MENUS WHERE ME_NOME = 'MNU%1'")
                 .arg(nomeForm.toUpper()));
        users::configModulos().Programa = QStringLiteral("KVMARLO");
    }

    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_ESTADO = QStringLiteral("SP");
        users::configModulos().Usuario = 7;
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0001', 'MATRIZ') MATCHING "
             "(CECODEMP)");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_EST, CL_COMPRADOR) "
             "VALUES (1, '0001', '00012', 'ACME LTDA', 'MG', 'JOANA')");
        exec("INSERT INTO CLI_EDFATURAMENTO (CF_REGISTRO, CFCODIGO, CF_CODIGO, CF_ENDERECO, CF_NUMERO) "
             "VALUES (31, 1, '000001', 'RUA A', '10')");
        exec("INSERT INTO CLI_EDENTREGA (CG_REGISTRO, CFCODIGO, CG_CODIGO, CG_ENDERECO, CG_NUMERO) "
             "VALUES (41, 1, '000001', 'RUA B', '20')");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO) "
             "VALUES (21, '0001', 5, 'CARLOS', 3)");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO, "
             "MASCARACOMISSAO) "
             "VALUES (22, '0001', 6, 'DORA', 2, 'XX')");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) VALUES (23, '0002', 9, "
             "'OUTRA')");
        exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, OD_INTEGRA, "
             "OD_INTEGRANANOTA, "
             "DV_REGISTRO, EMT_REGISTRO) VALUES (11, '0001', '0005', 'VENDA', 'S', 'S', NULL, 1)");
        exec("INSERT INTO FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO) VALUES (51, '00030', '30 DIAS')");
        exec("INSERT INTO TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME) VALUES (61, 8, 'RAPIDO')");
        exec(
            "INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_UNDVENDA, PR_VLRVENDA, "
            "PR_TIPO, PR_MOV_ESTOQUE, RTI_CODIGO, PR_ALQIPI) VALUES (71, '0001', '000100', 'PARAFUSO', 'UN', "
            "50, 'P', "
            "'S', '050', 10)");
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_UNDVENDA, "
             "PR_VLRVENDA, PR_TIPO) "
             "VALUES (72, '0001', '000200', 'MONTAGEM', 'HR', 80, 'S')");
        // An opening balance of 3 through the older stock model's own posting
        // (operation key 3, code 301), which the sales reports and the older
        // order's stock check read, and the same in the newer stock model.
        exec("EXECUTE PROCEDURE SP_ESTOQUE_INSERT('0001', 71, '2025-12-31 00:00:00', 3, 0, 3, 1, 900, 0)");
        kv::test::lancarEstoque(db(), "0001", 1, 71, 1, "E", "2026-01-01", 3);
        exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO) VALUES (3, 2, "
             "'GERENTE', 'M')");
        exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO) VALUES (4, 1, "
             "'VENDEDOR', 'M')");
        exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO) VALUES (5, 0, "
             "'ORCAMENTO', 'I')");
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        users::configModulos().Programa.clear();
        DatabaseTest::TearDown();
    }

    // A product item of `qtde` x `preco` with its values computed.
    static OrderRow produto(int numero, double qtde, const char* preco, const char* ipi = "0")
    {
        OrderRow item;
        item.insert("IT_NUMERO", numero);
        item.insert("IT_PRODUTO", "000100");
        item.insert("PR_REGISTRO", 71);
        item.insert("IT_DESCRICAO", "PARAFUSO");
        item.insert("IT_QUANTIDADE", qtde);
        setDecimal(item, "IT_VLRUNITARIO", Decimal::fromString(preco));
        setDecimal(item, "IT_ALQIPI", Decimal::fromString(ipi));
        item.insert("IT_RTICMSTIPO", "1");
        return item;
    }
    static OrderRow servico(int numero, double qtde, const char* preco)
    {
        OrderRow item = produto(numero, qtde, preco);
        item.insert("IT_PRODUTO", "000200");
        item.insert("PR_REGISTRO", 72);
        return item;
    }
    // A new order of client 1 with `n` product items.
    static SalesOrder pedido(int produtos = 1, const QString& tipo = QStringLiteral("PV"))
    {
        SalesOrder o;
        o.header.insert("PV_TIPO", tipo);
        o.header.insert("CFCODIGO", 1);
        o.header.insert("PV_DTAEMISSAO", QDate(2026, 12, 1));
        o.header.insert("NV_REGISTRO", 4);
        for (int i = 1; i <= produtos; ++i)
            o.produtos << produto(i, 2, "50.00");
        return o;
    }
    // Saves `o` through the order save, as the form's save button does, in a
    // unit of its own; `o` gets the key and number written.
    static OrderSaveResult gravar(SalesOrder& o, const QString& empresa = QStringLiteral("0001"))
    {
        db::UnitOfWork work;
        OrderSaveContext c;
        c.empresa = empresa;
        const OrderSaveResult r = gravarPedido(work, o, c);
        work.commit();
        return r;
    }
    // An order of client 1 with one product item of `qtde` x `preco`, its
    // values computed as the item form does, saved.
    static OrderSaveResult gravarPedidoDe(double qtde, const char* preco,
                                          const QDate& emissao = QDate(2026, 12, 1))
    {
        SalesOrder o = pedido(0);
        o.header.insert("PV_DTAEMISSAO", emissao);
        OrderRow i = produto(1, qtde, preco);
        calcularItemProduto(i);
        o.produtos << i;
        return gravar(o);
    }
    // Approves the order at the manager's level (NV_REGISTRO 3, the last order
    // level) through the approval service, as the approval window does.
    static void aprovar(int pvRegistro, int aprovador, const QDate& data)
    {
        OrderApproval::Aprovacao a;
        a.pvRegistro = pvRegistro;
        a.nivelEscolhido = 2;
        a.registroNivel = 3;
        a.aprovador = aprovador;
        a.data = data;
        a.produtos = OrderApproval::lerPedido(pvRegistro)->produtos;
        EXPECT_TRUE(OrderApproval::aprovar(a).aprovado);
    }
    QStringList coluna(const QString& sql)
    {
        QSqlQuery q(db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        QStringList l;
        while (q.next())
            l << q.value(0).toString();
        return l;
    }
    static QString amount(const Decimal& d) { return d.toString(2); }
};

}  // namespace kv::sales::test
