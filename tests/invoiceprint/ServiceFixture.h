/*
 * Builds a two-item service invoice, saves it and prints it for the tests that use this fixture.
 * SetUp adds rows and settings to those of the goods fixture; a test then calls salvarServico,
 * layoutServico if it wants another layout, and linhasServico or imprimirServico. The saved
 * invoice and the settings live in the database, so one save can be printed on several layouts,
 * and a setting changed in a test holds for its later calls.
 */
#pragma once

#include "GoodsFixture.h"

#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"

namespace kv::test {

// The service invoices of the print tests, saved by the invoice's whole
// save: the goods fixture's client, operation and instalments, two service
// products (the first withholds IRRF and ISS at source), and a service body
// of 15 lines with an IRRF minimum of 10,00 and a CS/COFINS/PIS base of
// 5.000,00.
class ServiceFixture : public GoodsFixture {
protected:
    void SetUp() override
    {
        // Has to run first: the updates below change rows for client 1, operations 1 and 2 and
        // nature 1, and an SQL update that matches no row changes nothing.
        GoodsFixture::SetUp();
        configuracaoEmpresa().codigos["CO_CASASSAIDA"] = 2;
        configuracaoEmpresa().codigos["CO_VLRMINIMOIRRF"] = 10;
        exec("update CODIGOS set CO_ITENSNF_SERVICO = 15, CO_BASEMINIMACOFINS = 5000");
        exec("update OPSAIDA set OD_DESCRICAO = 'PRESTACAO SERVICOS' where OD_REGISTRO in (1, 2)");
        exec("update NATUREZAOPE set NO_DESCRICAO = 'PRESTACAO DE SERVICOS TECNICOS' where NO_REGISTRO = 1");
        exec("update CLIENTES set CL_DESCONTAR_IRRF = 'S' where CFCODIGO = 1");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_IRRFRETIDOFONTE, PR_ISSRETIDOFONTE, "
             "PR_IMPCOMPDESC) values (20, '0001', '000020', 'S', 'S', 'S')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO) values (21, '0001', '000021')");
    }

    // What the invoice holds besides its two services of 600,00 and 400,00.
    struct Servicos {
        const char* irrf = "15";
        const char* inss = "0";
        const char* iss = "50";
        const char* cs = "0";
        int numero = 1300;
        int duplicatas = 2;
        // The product of the last item: 20 withholds at source, 21 not.
        int ultimoProduto = 21;
        // Called with the item's index, 0 or 1, after its fields are set and just before the post,
        // so it can replace any of them.
        std::function<void(int, db::DataSet&)> item;
        // Called after the header fields are filled and before the items, so it can override what
        // was set up to then, but not NF_VLRCONTSOCIAL.
        std::function<void()> cabecalho;
    };

    // An overload instead of a default argument: the nested struct's member initializers can't be
    // used in one before the outer class is complete, while a function body can use them.
    int salvarServico() { return salvarServico(Servicos()); }
    int salvarServico(const Servicos& s)
    {
        exec(QStringLiteral("update FORMAPAGTO set FO_QTDPARCELAS = %1").arg(s.duplicatas));
        novaNota("S");
        dm->formulario.notaServico = true;
        dm->formulario.paginaItem = 1;
        h().setValue("NF_NUMERO", s.numero);
        // With duplicatas above 0 the invoice takes operation 1 and payment form 3; with 0 it
        // takes operation 2 and a null form.
        h().setValue("OD_REGISTRO", s.duplicatas > 0 ? 1 : 2);
        h().setValue("NO_REGISTRO", 2);
        h().setValue("FO_REGISTRO", s.duplicatas > 0 ? QVariant(3) : QVariant());
        h().setValue("NF_CONDICAO", "30/60 DIAS");
        h().setValue("NF_NUMEROPEDIDO", "PED-77");
        h().setValue("NF_DTASAIDA", QDateTime(QDate(2024, 9, 11), QTime(0, 0)));
        h().setValue("NF_HORASAIDA", "0930");
        if (s.cabecalho)
            s.cabecalho();
        dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
        dm->formulario.ufParceiro = QStringLiteral("RJ");
        dm->formulario.LimitarLinhasCorpo = false;
        dm->formulario.TotalLinhasCorpo = 15;
        struct Linha {
            int produto;
            const char* descricao;
            const char* total;
            const char* irrf;
            const char* inss;
            const char* iss;
        };
        const Linha linhas[] = {{20, "CONSULTORIA EM SISTEMAS", "600", s.irrf, s.inss, s.iss},
                                {s.ultimoProduto, "TREINAMENTO DE EQUIPE", "400", "0", "0", "0"}};
        int i = 0;
        for (const Linha& l : linhas) {
            db::DataSet& it = dm->cdsNfItensServ;
            // Reset for each item, so that the second doesn't start from values left by the first.
            dm->valoresAnteriores = invoicing::ValoresAnterioresItem{};
            it.append();
            it.setValue("PR_REGISTRO", l.produto);
            // Gives the six-digit PR_CODIGO only for a two-digit product: 20 becomes "000020".
            it.setValue("IT_PRODUTO", QStringLiteral("0000%1").arg(l.produto));
            it.setValue("IT_DESCRICAO", QString::fromLatin1(l.descricao));
            it.setValue("IT_UNIDADE", "HR");
            it.setValue("IT_QUANTIDADE", 1.0);
            it.setValue("IT_VLRUNITARIO", dec(l.total));
            it.setValue("IT_VLRSUBTOTAL", dec(l.total));
            it.setValue("IT_VLRTOTAL", dec(l.total));
            it.setValue("IT_VLRIRRF", dec(l.irrf));
            it.setValue("IT_VLRINSS", dec(l.inss));
            it.setValue("IT_VLRISS", dec(l.iss));
            if (s.item)
                s.item(i, it);
            it.post();
            ++i;
        }
        // Written after the items and the hooks, so the amount always comes from s.cs.
        h().setValue("NF_VLRCONTSOCIAL", dec(s.cs));
        const invoicing::ResultadoGravacao r = invoicing::GravarNotaSaida(*dm, interacao());
        // Doesn't stop the test: after a failed save the message boxes' text is reported and
        // registro is still returned.
        EXPECT_TRUE(r.gravada) << boxesText().toStdString();
        return r.registro;
    }

    void layoutServico(int n)
    {
        exec(QStringLiteral("update CODIGOS set CO_CODIGO_LAYOUT_NF_SERVICO = '%1'").arg(n));
    }

    // The invoice printed on the service forms; `observar` sees the run's
    // state once the invoice is printed.
    QByteArray imprimirServico(int numero = 1300,
                               const std::function<void(const invoiceprint::EstadoImpressao&)>& observar = {})
    {
        desmarcar();
        return previa(imprimir(numero, numero, 0, 2, QStringLiteral("SERVICO"), observar).destino);
    }
    QList<QByteArray> linhasServico(int numero = 1300,
                                    const std::function<void(const invoiceprint::EstadoImpressao&)>& observar = {})
    {
        return linhasImpressas(imprimirServico(numero, observar));
    }
};

}  // namespace kv::test
