#pragma once

#include "PrintFixture.h"

#include "finance/receivables/ReceivablesServices.h"
#include "invoicing/GravacaoNota.h"

namespace kv::test {

// The fixture invoices of the goods layouts, saved by the invoice's whole
// save (titles through the instalment dialog, whose due dates the user set):
// client 1 in RJ with its collection and delivery addresses, two products
// of two classifications, an operation of two natures. Every text of the
// record has a length of its own; the name is exactly 40 characters and
// the CNPJ longer than the 10 columns several layouts give it.
class GoodsFixture : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        exec("update CODIGOS set CO_VENDASFIN = '2', CO_CARACTER_SUFIXO = '/', CO_DEFAULT_TIPO_SUFIXO = '2'");
        exec("update EMPRESAS set EM_ESTADO = 'SP'");
        exec("update CLIENTES set CECODEMP = '0001', CL_TIPO = '1', "
             "CL_RAZAO = 'COMERCIAL ATLANTICO DE FERRAGENS LTDA ME', RAZAOCPL = 'COMERCIAL ATLANTICO FILIAL NORTE', "
             "CL_CNPJ = '12345678000195', CL_INSC = '110.042.490.114', CL_ENDERECO = 'RUA DOS INVALIDOS', "
             "CL_NUMERO = '1234', CL_COMPLEMENTO = 'SALA 5', CL_BAIRRO = 'LAPA', CL_CEP = '20231045', "
             "CL_CIDADE = 'RIO DE JANEIRO', CL_EST = 'RJ', CL_TEL1 = '2122334455', CB_REGISTRO = 1, "
             "CG_REGISTRO = 1 where CFCODIGO = 1");
        exec("insert into CLI_EDCOBRANCA (CB_REGISTRO, CFCODIGO, CB_ENDERECO, CB_NUMERO, CB_CEP, CB_CIDADE, "
             "CB_ESTADO, CB_COMPLEMENTO, CB_BAIRRO) values (1, 1, 'AV PRESIDENTE VARGAS', '100', '20071000', "
             "'NITEROI', 'RJ', 'ANDAR 3', 'CENTRO')");
        exec("insert into CLI_EDENTREGA (CG_REGISTRO, CFCODIGO, CG_ENDERECO, CG_NUMERO, CG_CEP, CG_CIDADE, "
             "CG_ESTADO) values (1, 1, 'ESTRADA DO GALEAO', '77', '21941000', 'ILHA DO GOVERNADOR', 'RJ')");
        exec("insert into EMPRESA_INSCRICAO_ESTADUAL (CECODEMP, EM_UF, EM_INSCRICAO_ESTADUAL) values "
             "('0001', 'RJ', '77.123.456')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CLASSFISCAL, PR_CLASSFISCALR, RTC_CODIGO) "
             "values (10, '0001', '000010', '8471.30.12', 'A', '010')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CLASSFISCAL, PR_CLASSFISCALR, RTC_CODIGO) "
             "values (11, '0001', '000011', '8504.40.90', 'B', '000')");
        exec("update NATUREZAOPE set NO_DESCRICAO = 'VENDA DE MERCADORIA ADQUIRIDA TERCEIROS' "
             "where NO_REGISTRO = 2");
        // A client takes no CFOP of 1 to 3: the entry is a "4", which only
        // layout 4 counts as an exit.
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (5, '4202', "
             "'DEVOLUCAO DE VENDA')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (7, 7, 'Saida')");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO, OD_INTEGRA, NO_REGISTRO, "
             "NO_REGISTRO1) values (1, '0001', '0001', 7, 'S', 1, 2)");
        exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, NO_REGISTRO) values (1, '0001', 5)");
        // An operation without finance, for invoices without titles.
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO, OD_INTEGRA, NO_REGISTRO, "
             "NO_REGISTRO1) values (2, '0001', '0002', 7, 'N', 1, 2)");
        exec("insert into FORMAPAGTO (FO_REGISTRO, FO_QTDPARCELAS, FO_INTERVALODIAS) values (3, 2, 30)");
    }

    // The save's window: the instalment dialog confirms its plan with the
    // due dates the user set, the 10th of each month from October 2024.
    static invoicing::InteracaoGravacao interacao()
    {
        invoicing::InteracaoGravacao ui;
        ui.parcelas = [](const finance::receivables::InstalmentDialogRequest& r)
            -> std::optional<finance::receivables::InstalmentDialogResult> {
            finance::receivables::InstalmentDialogResult res;
            res.confirmado = true;
            res.plano = r.plano;
            for (int i = 0; i < res.plano.parcelas.size(); ++i)
                res.plano.parcelas[i].TI_DTAVENCIMENTO = QDate(2024, 10, 10).addMonths(i);
            return res;
        };
        return ui;
    }

    // A goods invoice number 1234 of nature `natureza` (2: 6102, an exit;
    // 5: 4202, an entry but on layout 4) with `duplicatas` titles of equal value falling due
    // on the 10th of the months after the issue, saved as the form saves.
    int salvarNota(int natureza, int duplicatas = 2, int numero = 1234, int itens = 2)
    {
        exec(QStringLiteral("update FORMAPAGTO set FO_QTDPARCELAS = %1").arg(duplicatas));
        novaNota();
        h().setValue("NF_NUMERO", numero);
        h().setValue("OD_REGISTRO", duplicatas > 0 ? 1 : 2);
        h().setValue("NO_REGISTRO", natureza);
        h().setValue("FO_REGISTRO", duplicatas > 0 ? QVariant(3) : QVariant());
        h().setValue("NF_CONDICAO", "30/60 DIAS");
        h().setValue("NF_NUMEROPEDIDO", "PED-77");
        h().setValue("NF_DTASAIDA", QDateTime(QDate(2024, 9, 11), QTime(0, 0)));
        h().setValue("NF_HORASAIDA", "0930");
        dm->formulario.tela.codigoNatureza = natureza == 2 ? QStringLiteral("6102") : QStringLiteral("4202");
        dm->formulario.ufParceiro = QStringLiteral("RJ");
        dm->formulario.LimitarLinhasCorpo = false;
        dm->formulario.TotalLinhasCorpo = 20;
        for (int i = 0; i < itens; ++i) {
            const int produto = i % 2 == 0 ? 10 : 11;
            const double quantidade = i % 2 == 0 ? 6.0 : 4.0;
            adicionarItem({"0", "0", "0", quantidade == 6.0 ? "600" : "400", quantidade == 6.0 ? "600" : "400",
                           "000", 1, natureza, natureza == 2 ? "6102" : "4202"},
                          [&](db::DataSet& it) {
                              it.setValue("PR_REGISTRO", produto);
                              it.setValue("IT_PRODUTO", QStringLiteral("0000%1").arg(produto));
                              it.setValue("IT_QUANTIDADE", quantidade);
                              it.setValue("IT_VLRUNITARIO", dec("100"));
                          });
        }
        const invoicing::ResultadoGravacao r = invoicing::GravarNotaSaida(*dm, interacao());
        EXPECT_TRUE(r.gravada) << boxesText().toStdString();
        return r.registro;
    }

    QString boxesText() const
    {
        QStringList t;
        for (const MessageRequest& m : boxes_->shown())
            t << m.text;
        return t.join(" | ");
    }

    // The fuller invoice 1240: three items (the third of 2 x 50,00 less a
    // 10 % discount), both discount texts, stamp rows 1 and 2 of stamps 1
    // and 2, a carrier and one volume.
    int salvarCompleta()
    {
        configuracaoEmpresa().codigos["CO_CASASSAIDA"] = 2;
        exec("insert into TRANSPORTADORA (TR_REGISTRO, TR_NOME, TR_CNPJ, TR_PLACA, TR_CIDADE, TR_ESTADO, "
             "TR_ENDERECO, TR_NUMERO, TR_INSCEST) values (3, 'TRANSPORTES RAPIDOS DO SUL', '98765432000110', "
             "'ABC1D23', 'CURITIBA', 'PR', 'RODOVIA BR 116', 'KM 5', '9012345-67')");
        novaNota();
        h().setValue("NF_NUMERO", 1240);
        h().setValue("OD_REGISTRO", 1);
        h().setValue("NO_REGISTRO", 2);
        h().setValue("FO_REGISTRO", 3);
        h().setValue("TR_REGISTRO", 3);
        h().setValue("NF_FRETE", "S");
        h().setValue("NF_CONDICAO", "30/60 DIAS");
        h().setValue("NF_NUMEROPEDIDO", "PED-77");
        h().setValue("NF_DTASAIDA", QDateTime(QDate(2024, 9, 11), QTime(0, 0)));
        h().setValue("NF_HORASAIDA", "0930");
        h().setValue("NF_QUANTIDADE1", 3.0);
        h().setValue("NF_ESPESIE1", "CAIXA");
        h().setValue("NF_MARCA1", "ATLAS");
        h().setValue("NF_NUMERO1", "1/3");
        h().setValue("NF_PESOBRUTO1", 12.5);
        h().setValue("NF_PESOLIQ1", 11.25);
        h().setValue("NF_CARIMBO1LINHA1", "ISENTO DE IPI");
        h().setValue("NF_CARIMBO1LINHA2", "ART. 5 DO RIPI");
        h().setValue("NF_CARIMBO2LINHA1", "PEDIDO DO CLIENTE 4471");
        h().setValue("NF_CARIMBO2LINHA2", "ENTREGA PROGRAMADA");
        dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
        dm->formulario.ufParceiro = QStringLiteral("RJ");
        dm->formulario.LimitarLinhasCorpo = false;
        dm->formulario.TotalLinhasCorpo = 20;
        struct Linha {
            int produto;
            const char* descricao;
            const char* unidade;
            double quantidade;
            const char* unitario;
            const char* subtotal;
            const char* desconto;
        };
        for (const Linha& i : {Linha{10, "PARAFUSO SEXTAVADO ACO INOX M8 X 40 ZINC", "PC", 6, "100", "600", "0"},
                               Linha{11, "ARRUELA LISA", "CX", 4, "100", "400", "0"},
                               Linha{10, "PORCA M8", "PC", 2, "50", "90", "10"}})
            adicionarItem({"0", "0", "0", i.subtotal, i.subtotal, "000", 1, 2, "6102"}, [&](db::DataSet& it) {
                it.setValue("PR_REGISTRO", i.produto);
                it.setValue("IT_PRODUTO", QStringLiteral("0000%1").arg(i.produto));
                it.setValue("IT_DESCRICAO", QString::fromLatin1(i.descricao));
                it.setValue("IT_UNIDADE", QString::fromLatin1(i.unidade));
                it.setValue("IT_QUANTIDADE", i.quantidade);
                it.setValue("IT_VLRUNITARIO", dec(i.unitario));
                it.setValue("IT_VLRDESCONTO", dec(i.desconto));
                it.setValue("IT_ALQDESCONTO", dec(i.desconto));
            });
        h().setValue("NF_VLRDESCITEN", dec("10"));
        h().setValue("NF_VLRICMSZONA", dec("7"));
        h().setValue("NF_ALQICMS", dec("7"));
        const invoicing::ResultadoGravacao r = invoicing::GravarNotaSaida(*dm, interacao());
        EXPECT_TRUE(r.gravada) << boxesText().toStdString();
        return r.registro;
    }

    void layout(int n) { exec(QStringLiteral("update CODIGOS set CO_CODIGO_LAYOUT_NF = '%1'").arg(n)); }
    void desmarcar() { exec("update NOTASAIDA set NF_STATUS = '1'"); }

    static QByteArray golden(const QString& caso)
    {
        return bytes(QStringLiteral(KV_GOLDEN_DIR "/expected/%1.prn").arg(caso));
    }

    // The printed bytes against a golden file, the first differing line named.
    static void compararComGolden(const QByteArray& impresso, const QByteArray& esperado)
    {
        ASSERT_FALSE(esperado.isEmpty());
        const QList<QByteArray> a = impresso.split('\n'), b = esperado.split('\n');
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) {
                ADD_FAILURE() << "line " << i + 1 << "\n printed: " << a[i].toStdString()
                              << "\n golden:  " << b[i].toStdString();
                break;
            }
        EXPECT_EQ(a.size(), b.size());
        EXPECT_TRUE(impresso == esperado);
    }
};

}  // namespace kv::test
