/*
 * Keeps one fixed table from window class to the component names of its fields, listed in tab
 * order, and answers two questions from it: the order for one class, and which classes have an
 * order. The table is built on first use and only read afterwards, so both functions work from the
 * same entries and a window is added or reordered in one place.
 */
#include "FieldOrders.h"

#include <QHash>

namespace kv::tools {

namespace {

// Fields a window disables or hides in some state stay listed: the tab order
// is the same in every state.
const QHash<QString, QStringList>& ordens()
{
    // Three window classes below share this one list, so an edit here changes the expected order
    // of all three. It must stay above the table, whose initialiser copies it.
    static const QStringList duplicatas = {
        "maEmpCab",           "MaEdEmpresa",        "maCliente",    "MaskEdit1",      "MaskEdit2",
        "MaskEdit_Dupli_ini", "MaskEdit_dupli_fim", "maReferencia", "cbContrato",     "maCT_Codigo",
        "CBprinter",          "BitBtnSetup",        "CBPreview",    "BitBtnImprimir", "BitBtnSair"};
    // Position in each list is the data: moving a name changes the order a window is held to. Keys
    // must be unique, since a repeated class would keep only one of its lists.
    static const QHash<QString, QStringList> tabela = {
        {"TfrmBaixaCliente",
         {"MaCliente", "MaVencimento", "MaDocumento", "MaBaixa", "MaCompensacao", "MaAviso", "MaConta",
          "MaTipo", "NuValorBaixado", "NuJuros", "NuMulta", "NuDesconto", "edtHistorico", "BtnBaixar",
          "BtnCancelar", "BtnSair"}},
        {"TfrmBaixaFornecedor",
         {"MaDocumento", "MaFornecedor", "MaVencimento", "MaConta", "SpConta", "MaTipo", "SpTipo", "MaCheque",
          "MaBaixa", "NuValorBaixado", "NuJuros", "NuMulta", "NuDesconto", "edtHistorico", "edtReferencia",
          "dtaApuracao"}},
        {"TfrmConsultaForTitulos",
         {"MaEmpresa", "MaCCusto", "CoOrdem", "MaInicial", "MaFinal", "CoData", "MaDataI", "MaDataF",
          "CK_UtilizacaoSaldo", "CheckBoxAberto", "ChBoDetalhes", "cbCalculadora"}},
        {"TFrmImprimeDuplicata", duplicatas},
        {"TFmImprimeDuplicata", duplicatas},
        {"TFmImprimeFatura", duplicatas},
        {"TFrmCancelamentoNFSaida",
         {"MaSerie", "MaCancelada", "SpNf_Registro", "RaForma", "MaSerieCancel", "MaGerada", "edtCancelada",
          "BtnGravar", "BtnSair"}},
        {"TfrmRelCPagar",
         {"RadioButtonSimplificado",
          "RadioButtonCompleto",
          "RadioButtonCompacto",
          "RadioButtonEmissao",
          "RadioButtonVencimento",
          "RadioButtonPagamento",
          "RadioButtonDocumento",
          "MaskEditDtaIni",
          "MaskEditDtaFin",
          "maDocInicial",
          "maDocFinal",
          "RadioButtonSemSelecao",
          "RadioButtonFornecedor",
          "EditFornecedor",
          "SpFornecedor",
          "RadioButtonConta",
          "EditConta",
          "SpConta",
          "RadioButtonDespesa",
          "EditDespesa",
          "spDespesa",
          "RadioButtonAtividade",
          "EditAtividade",
          "spAtividade",
          "RadioButtonDep",
          "meDep",
          "spDep",
          "EditTipo",
          "SpTipo",
          "CheckBoxDetalhado",
          "CheckBoxPagos",
          "CheckBoxAtrasados",
          "CheckBoxDia",
          "CheckBoxResTipo",
          "CheckBoxResCusto",
          "CheckBoxResContas",
          "CheckBoxResFornecedor",
          "CheckBoxResumo",
          "CheckBoxAgrupamento",
          "ckbCECODEMP_CC",
          "BtnImprimir",
          "BtnSair"}},
        {"TFRMCancelaCopiaCheque",
         {"MaInicial", "MaFinal", "MaDataI", "MaDataF", "ChBoVisualiza", "SpEdVias"}},
        {"TFrmConsultaFornecedor",
         {"MaEmpresa", "edtFornecedorInicial", "rbTodos", "rbAtivo", "rbInativo", "meDtaIni", "meDtaFim",
          "CheckBoxEndereco"}},
        {"TfmConsultaNFE",
         {"MaEdEmpresa", "cbCliFor", "MaCfCodigo", "MaEdCFOP", "edtSerie", "MaEdDatasInicial",
          "MaEdDatasFinal", "chkNF", "chkCompras", "chkNFE", "chkNFCancel", "chkAgrupar", "chkTodos",
          "btnNFE", "btnGeraXML", "btnGeraDanfe", "btnEmail"}},
        {"TFRMBaixaAutomaticaTitulos", {"edtArquivo", "edtTipo"}},
    };
    return tabela;
}

}  // namespace

QStringList ordemDosCampos(const QString& classe)
{
    // The lookup is case-sensitive and the keys mix "TFRM", "TFrm", "Tfrm", "TFm" and "Tfm":
    // "TFRMBaixaAutomaticaTitulos" gives edtArquivo, edtTipo, while "TfrmBaixaAutomaticaTitulos"
    // gives an empty list. The caller gets its own list, so changing it leaves the table alone.
    return ordens().value(classe);
}

QStringList janelasComOrdemDosCampos()
{
    QStringList janelas = ordens().keys();
    // A hash hands out its keys in no fixed order, which may differ between runs; sorting makes
    // the result repeatable. Capitals sort before small letters, so "TFRMCancelaCopiaCheque" comes
    // before "TFmImprimeFatura", and "TfmConsultaNFE" after both.
    janelas.sort();
    return janelas;
}

}  // namespace kv::tools
