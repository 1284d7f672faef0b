#pragma once

#include "ServiceFixture.h"

#include "invoicing/ItemTyping.h"

#include <vector>

namespace kv::test {

// What a combined test invoice holds.
struct Consolidada {
    int numero = 1400;
    int duplicatas = 2;
    // Goods items: product 10 (6 x 100,00) and 11 (4 x 100,00) in turn.
    int produtos = 2;
    // The services' values typed on the service page, products 20 and 21 in
    // turn; each bears its ISS at the products' 5 %.
    std::vector<const char*> servicos = {"120", "80"};
    std::function<void(int, db::DataSet&)> produto;
    std::function<void(int, db::DataSet&)> servico;
    std::function<void()> cabecalho;
};

// The combined invoices of the print tests (goods and services on one
// form), saved by the invoice's whole save: the goods fixture's client,
// operation and instalments, goods items of products 10 and 11 and service
// items of products 20 and 21 typed on the service page. The combined form has 20 body lines and 8
// service lines.
class CombinedFixture : public ServiceFixture {
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        exec("update CODIGOS set CO_NFSAIDAITENS = 20, CO_LAYOUT_FATURA_LINHA = 8");
        // The services as the product registry holds them for the service
        // page, found by their code.
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_VENDASPRODUTO"), QStringLiteral("0"));
        exec("update PRODUTOS set PR_TIPO = 'S', PR_UNDVENDA = 'HR', PR_ALQISS = 5 where PR_REGISTRO in (20, "
             "21)");
    }

    int salvarConsolidada() { return salvarConsolidada(Consolidada()); }
    int salvarConsolidada(const Consolidada& c)
    {
        exec(QStringLiteral("update FORMAPAGTO set FO_QTDPARCELAS = %1").arg(c.duplicatas));
        novaNota();
        h().setValue("NF_NUMERO", c.numero);
        h().setValue("OD_REGISTRO", c.duplicatas > 0 ? 1 : 2);
        h().setValue("NO_REGISTRO", 2);
        h().setValue("FO_REGISTRO", c.duplicatas > 0 ? QVariant(3) : QVariant());
        h().setValue("NF_CONDICAO", "30/60 DIAS");
        h().setValue("NF_DTASAIDA", QDateTime(QDate(2024, 9, 11), QTime(0, 0)));
        h().setValue("NF_HORASAIDA", "0930");
        if (c.cabecalho)
            c.cabecalho();
        dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
        dm->formulario.ufParceiro = QStringLiteral("RJ");
        dm->formulario.LimitarLinhasCorpo = false;
        dm->formulario.TotalLinhasCorpo = 20;
        for (int i = 0; i < c.produtos; ++i) {
            const int produto = i % 2 == 0 ? 10 : 11;
            const double quantidade = i % 2 == 0 ? 6.0 : 4.0;
            const char* total = i % 2 == 0 ? "600" : "400";
            adicionarItem({"0", "0", "0", total, total, "000", 1, 2, "6102"}, [&](db::DataSet& it) {
                it.setValue("PR_REGISTRO", produto);
                it.setValue("IT_PRODUTO", QStringLiteral("0000%1").arg(produto));
                it.setValue("IT_DESCRICAO", produto == 10 ? "PARAFUSO M8" : "ARRUELA LISA");
                it.setValue("IT_UNIDADE", produto == 10 ? "PC" : "CX");
                it.setValue("IT_QUANTIDADE", quantidade);
                it.setValue("IT_VLRUNITARIO", dec("100"));
                if (c.produto)
                    c.produto(i, it);
            });
        }
        dm->formulario.notaMercantil = true;
        dm->formulario.NaturezasOperacao = {QStringLiteral("2"), QStringLiteral("2"), QString(), QString()};
        for (int i = 0; i < int(c.servicos.size()); ++i) {
            const char* codigo = i % 2 == 0 ? "000020" : "000021";
            EXPECT_TRUE(digitarItem(*dm, {1, codigo, 1, c.servicos[i],
                                          [&](invoicing::ItemNotaSaida& item) {
                                              db::DataSet& it = item.itens();
                                              it.setValue("IT_DESCRICAO",
                                                          QStringLiteral("SERVICO %1").arg(i + 1));
                                              if (c.servico)
                                                  c.servico(i, it);
                                          }}))
                << boxesText().toStdString();
        }
        const invoicing::ResultadoGravacao r = invoicing::GravarNotaSaida(*dm, interacao());
        EXPECT_TRUE(r.gravada) << boxesText().toStdString();
        return r.registro;
    }

    // The invoice printed on the combined forms ("C").
    QByteArray
    imprimirConsolidada(int numero = 1400,
                        const std::function<void(const invoiceprint::EstadoImpressao&)>& observar = {})
    {
        desmarcar();
        return previa(imprimir(numero, numero, 0, 2, QStringLiteral("C"), observar).destino);
    }
    QList<QByteArray>
    linhasConsolidada(int numero = 1400,
                      const std::function<void(const invoiceprint::EstadoImpressao&)>& observar = {})
    {
        return linhasImpressas(imprimirConsolidada(numero, observar));
    }
};

}  // namespace kv::test
