/*
 * Supplies a shared remainder-title window with the rules for expenses. The constructor hands over
 * the widgets and a Formato, and the overrides answer the window's requests through
 * PayableRemainderTitles. Titles are converted each time they cross between the two, with daRaiz
 * towards the window and paraRaiz towards the rules. TituloRegistro has to be set before a title
 * is started or saved, and Saldo before the first one is proposed.
 */
#include "finance/payables/forms/TFrmTituloSaldoDespesa.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/payables/PayableRemainderTitles.h"
#include "finance/receivables/TitleStatements.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui_TFrmTituloSaldoDespesa.h"

namespace kv::finance::payables {

namespace {

using Raiz = PayableRemainderTitles;
// Both directions of conversion use this one mapping, so a line's despesa and dsRegistro return to
// the members they came from.
constexpr titles::CamposDaLinha<Raiz::Linha> kCampos{&Raiz::Linha::despesa, &Raiz::Linha::dsRegistro};

QString empresaDespesas()
{
    // An empty EM_RECDESPCOD falls back to the company's own CECODEMP. The check of a typed code
    // and the F2 search both ask here, so a code picked in the search is then verified against the
    // same company.
    const QString registro = configuracaoEmpresa().EM_RECDESPCOD;
    return registro.isEmpty() ? configuracaoEmpresa().CECODEMP : registro;
}
}  // namespace

TFrmTituloSaldoDespesa::TFrmTituloSaldoDespesa(QWidget* parent)
    : RemainderTitlesWindow(parent), ui_(std::make_unique<Ui::TFrmTituloSaldoDespesa>())
{
    ui_->setupUi(this);
    Formato formato;
    formato.nomeObjeto = QStringLiteral("FrmTituloSaldoDespesa");
    formato.titulo = QString::fromUtf8("Novos Títulos do Saldo de Despesa");
    formato.colunas = {QStringLiteral("Despesa"), QString::fromUtf8("Descrição"),
                       QStringLiteral("Valor Total")};
    formato.larguras = {70, 170};
    formato.tamanho = QSize(780, 460);
    formato.somaNaoBate = QString::fromUtf8("A soma dos títulos lançados não bate com o saldo de despesa.");
    formato.valorZeroEmBranco = true;
    formato.valorVazioEZero = true;
    formato.incluirAposErroGravar = true;
    formato.pesquisaComF2 = true;
    formato.textoDoErro = &receivables::textoDoErro;
    // Needs the widgets that setupUi created and the finished formato, so it stays last.
    montar({ui_->TI_DTAVENCIMENTO, ui_->TI_DTAEMISSAO, ui_->TI_DUPLICATA, ui_->DBGrid1, ui_->GrdTitulos,
            ui_->LbSaldo, ui_->LbTotalLancado, ui_->LbRestante, ui_->LbContador, ui_->LbTotalTitulo,
            ui_->GbTitulo, ui_->BtnIncluir, ui_->BtnEditar, ui_->BtnExcluir, ui_->BtnGravar,
            ui_->BtnCancelar},
           formato);
}

TFrmTituloSaldoDespesa::~TFrmTituloSaldoDespesa() = default;

titles::RemainderTitlesWindow::Titulo TFrmTituloSaldoDespesa::novoTitulo()
{
    return titles::daRaiz(Raiz::iniciar(TituloRegistro), kCampos);
}

bool TFrmTituloSaldoDespesa::prepararPrimeiro(Titulo& titulo)
{
    // receberSaldo works on a converted copy; without the conversion back, the proposed remainder
    // would never reach the window's title.
    auto raiz = titles::paraRaiz<Raiz::Titulo>(titulo, kCampos);
    Raiz::receberSaldo(raiz, Saldo);
    titulo = titles::daRaiz(raiz, kCampos);
    return true;
}

QString TFrmTituloSaldoDespesa::verificar(const Titulo& titulo, QString* campo)
{
    return Raiz::verificar(titles::paraRaiz<Raiz::Titulo>(titulo, kCampos), campo);
}

void TFrmTituloSaldoDespesa::gravar(Titulo& titulo)
{
    auto raiz = titles::paraRaiz<Raiz::Titulo>(titulo, kCampos);
    Raiz::gravar(TituloRegistro, raiz);
    // Converted back so that anything the save filled in on raiz is seen by the caller.
    titulo = titles::daRaiz(raiz, kCampos);
}

void TFrmTituloSaldoDespesa::excluir(int registro)
{
    Raiz::excluir(registro);
}

Decimal TFrmTituloSaldoDespesa::restante(const Decimal& saldo, const Decimal& totalLancado) const
{
    return Raiz::restante(saldo, totalLancado);
}

titles::RemainderTitlesWindow::Codigo TFrmTituloSaldoDespesa::verificarCodigo(const QString& digitado)
{
    return titles::codigoDaRaiz(Raiz::verificarDespesa(digitado, empresaDespesas()),
                                &Raiz::Despesa::dsRegistro);
}

QString TFrmTituloSaldoDespesa::pesquisarCodigo()
{
    QString codigo, registro;
    ui::PesquisaDespesa(QStringLiteral("TfrmCadDespesas"), codigo, empresaDespesas(), registro);
    // Only the code is returned. The key found by the search is dropped, and verificarCodigo is
    // what resolves a code to its dsRegistro.
    return codigo;
}

}  // namespace kv::finance::payables
