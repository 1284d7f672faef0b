#include "RetornoFixture.h"

#include "finance/bankfiles/OcorrenciasTitPagar.h"
#include "finance/bankfiles/RelOcorrenciasTitPagar.h"
#include "finance/bankfiles/RelRetornoArquivo.h"

#include <gtest/gtest.h>

namespace kv::finance::bankfiles::test {

namespace {

// A CNAB 240 detail line of that segment with the title where the segment
// keeps it and the five codes at 231-240.
QString detalhe(QChar segmento, int titulo, const QString& codigos)
{
    const int de = segmento == 'A' ? 74 : segmento == 'O' ? 175 : segmento == 'N' ? 196 : 183;
    return linhaFixa({{1, "001"}, {8, "3"}, {14, QString(segmento)}, {de, a(QString::number(titulo), 20)},
                      {203, "NUMERO-DO-BANCO-COMPRIDO"}, {231, codigos}});
}

class OcorrenciasTitPagarTest : public RetornoFixture {};

TEST_F(OcorrenciasTitPagarTest, TitlesWithTheirCodesAndOneLegendRowPerCode)
{
    titulo(1, 2, {}, "100.00");
    titulo(2, 1, {}, "25.50");
    titulo(3, 2, {}, "7.00");
    const OcorrenciasArquivo lido = CarregarArquivoOcorrencias(
        {linhaFixa({{1, "001"}, {8, "0"}}), detalhe('J', 1, "BD00"), detalhe('A', 2, "BD    ZZ"),
         detalhe('J', 999, "XA"), detalhe('B', 3, "AA"), detalhe('J', 1, "00"), detalhe('O', 3, "  "),
         linhaFixa({{1, "001"}, {8, "5"}, {231, "TA"}})});
    ASSERT_EQ(lido.titulos.size(), 4);
    EXPECT_EQ(lido.titulos[0].titulo.TI_REGISTRO, 1);
    EXPECT_EQ(lido.titulos[0].oc, (QStringList{"BD", "00", "  ", "  ", "  "}));
    EXPECT_EQ(lido.titulos[0].NumeroAtribBAnco, "NUMERO-DO-BANCO-");
    EXPECT_EQ(lido.titulos[1].titulo.TI_REGISTRO, 2);  // segment A: the title at 74-93
    EXPECT_EQ(lido.titulos[1].titulo.FO_RAZAO, "FORNECEDOR DE MATERIAIS ELETRICOS LTDA");
    EXPECT_EQ(lido.titulos[2].titulo.TI_REGISTRO, 1);  // named twice: two rows
    EXPECT_EQ(lido.titulos[3].titulo.TI_REGISTRO, 3);  // segment O
    QStringList legenda;
    for (const LegendaOcorrencia& l : lido.legenda)
        legenda << QStringLiteral("%1 %2 %3").arg(l.ocorrencia).arg(l.ti_registro).arg(l.desc_ocorrencia);
    EXPECT_EQ(legenda, (QStringList{"BD 1 Confirmação de Agendamento de Compromisso", "00 1 Lançamento Efetuado",
                                    "ZZ 2 Ocorrencia não cadastrada."}));
}

TEST_F(OcorrenciasTitPagarTest, HeadersOnlyGiveNothingAndABadTitleNumberStops)
{
    const OcorrenciasArquivo vazio =
        CarregarArquivoOcorrencias({linhaFixa({{8, "0"}}), linhaFixa({{8, "1"}, {231, "HA"}}), linhaFixa({{8, "9"}})});
    EXPECT_TRUE(vazio.titulos.isEmpty());
    EXPECT_TRUE(vazio.legenda.isEmpty());
    EXPECT_EQ(falha([] { CarregarArquivoOcorrencias({linhaFixa({{8, "3"}, {14, "J"}, {183, "1,5"}})}); }).second,
              "Linha 1 do arquivo de retorno: o número do título \"1,5\" não é um número.");
}

TEST_F(OcorrenciasTitPagarTest, TheReportReadBackFromItsPdf)
{
    titulo(1, 2, {}, "1234.50");
    titulo(2, 1, {}, "25.50");
    RelOcorrenciasTitPagar rel;
    rel.usuario = "MARIA";
    rel.arquivo = "/pasta/RET001.TXT";
    rel.data = QDate(2026, 12, 16);
    const QString texto =
        textoPdf(rel.Documento(CarregarArquivoOcorrencias({detalhe('J', 1, "BD"), detalhe('J', 2, "BDZZ")})));
    for (const char* esperado :
         {"RELATÓRIO DE OCORRÊNCIAS", "Arquivo Retorno : RET001.TXT", "Data :16/12/2026", "Usuário : MARIA",
          "Página : 1 / 1", "FORNECEODR", "OC5", "PAPELARIA CENTRAL", "1.234,50", "D1", "20/12/2026", "OCORRÊNCIAS",
          "DESCRIÇÃO", "Confirmação de Agendamento de Compromisso", "Ocorrencia não cadastrada."})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // The legend comes after the titles.
    EXPECT_LT(texto.indexOf("FORNECEDOR DE MATERIAIS"), texto.indexOf("DESCRIÇÃO"));
}

TEST_F(OcorrenciasTitPagarTest, TheReturnFormsOccurrenceListReadBackFromItsPdf)
{
    OcorrenciaRetorno lote;
    lote.NomeEmpresa = "Dados da empresa";
    lote.Status = 1;
    lote.StatusText = "Lote Não Aceito";
    OcorrenciaRetorno j;
    j.NomeEmpresa = "FORNECEDOR J";
    j.Status = 2;
    j.StatusText = "Titulo já baixado";
    RelRetornoArquivo rel;
    rel.usuario = "MARIA";
    rel.data = QDate(2026, 12, 16);
    const QString texto = textoPdf(rel.Documento({lote, j}));
    for (const char* esperado : {"Retorno de Arquivo", "Data : 16/12/2026", "Usuário : MARIA", "Página: 1/1",
                                 "FORNECEDOR", "DUPLICATA", "VENCIMENTO", "VALOR", "STATUS", "Dados da empresa",
                                 "Lote Não Aceito", "FORNECEDOR J", "Titulo já baixado"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

}  // namespace

}  // namespace kv::finance::bankfiles::test
