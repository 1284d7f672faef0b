/*
 * Fits the shared remainder-titles window to receivables. The constructor hands the base its
 * widgets and texts, and the overrides convert between the window's generic title and the one of
 * RemainderTitles, which does the checking, writing and deleting. TituloOrigem must be set before
 * a title is proposed or written.
 */
#include "finance/receivables/forms/TFrmTituloSaldoReceita.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/receivables/RemainderTitles.h"
#include "finance/receivables/TitleStatements.h"
#include "ui_TFrmTituloSaldoReceita.h"

namespace kv::finance::receivables {

namespace {

using Raiz = RemainderTitles;
// Tells the conversions which members of a line hold the code and its register. Both directions
// use this same pair, so a title keeps its lines on the way there and back.
constexpr titles::CamposDaLinha<Raiz::Linha> kCampos{&Raiz::Linha::receita, &Raiz::Linha::reRegistro};
}  // namespace

TFrmTituloSaldoReceita::TFrmTituloSaldoReceita(QWidget* parent)
    : RemainderTitlesWindow(parent), ui_(std::make_unique<Ui::TFrmTituloSaldoReceita>())
{
    ui_->setupUi(this);
    Formato formato;
    formato.nomeObjeto = QStringLiteral("FrmTituloSaldoReceita");
    formato.titulo = QString::fromUtf8("Novos Títulos do Saldo de Receitas");
    formato.colunas = {QStringLiteral("Receita"), QString::fromUtf8("Descrição"), QStringLiteral("Valor")};
    formato.tamanho = QSize(760, 420);
    formato.somaNaoBate = QString::fromUtf8("A soma dos títulos lançados não bate com o saldo de receita.");
    formato.erroGravarComDetalhe = true;
    formato.textoDoErro = &textoDoErro;
    // The list goes by position, and the nullptr keeps the place of a widget this form does not
    // supply. It can be built only after setupUi, which creates the widgets.
    montar({ui_->TI_DTAVENCIMENTO, ui_->TI_DTAEMISSAO, ui_->TI_DUPLICATA, ui_->DBGrid1, ui_->GrdTitulos,
            ui_->LbSaldo, ui_->LbTotalLancado, ui_->LbRestante, ui_->LbContador, nullptr, ui_->GbTitulo,
            ui_->BtnIncluir, ui_->BtnEditar, ui_->BtnExcluir, ui_->BtnGravar, ui_->BtnCancelar},
           formato);
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
TFrmTituloSaldoReceita::~TFrmTituloSaldoReceita() = default;

titles::RemainderTitlesWindow::Titulo TFrmTituloSaldoReceita::novoTitulo()
{
    return titles::daRaiz(Raiz::propor(TituloOrigem, Saldo, TotalLancado, Quantidade, Lancados), kCampos);
}

// A title without lines but with a due date is short of its lines; any other
// refusal is about the dates.
QString TFrmTituloSaldoReceita::verificar(const Titulo& titulo, QString* campo)
{
    // The field name is filled in even when nothing is refused, so only the returned text tells
    // whether the title passed.
    const QString recusa = Raiz::verificar(titles::paraRaiz<Raiz::Titulo>(titulo, kCampos));
    *campo = titulo.linhas.isEmpty() && titulo.vencimento.isValid() ? QStringLiteral("DBGrid1")
                                                                    : QStringLiteral("TI_DTAVENCIMENTO");
    return recusa;
}

void TFrmTituloSaldoReceita::gravar(Titulo& titulo)
{
    // The writing works on a converted copy, which is converted back so that what it changed there
    // reaches the window. If it throws, titulo keeps its former content.
    auto raiz = titles::paraRaiz<Raiz::Titulo>(titulo, kCampos);
    Raiz::gravar(TituloOrigem, raiz);
    titulo = titles::daRaiz(raiz, kCampos);
}

void TFrmTituloSaldoReceita::excluir(int registro)
{
    Raiz::excluir(registro);
}

Decimal TFrmTituloSaldoReceita::restante(const Decimal& saldo, const Decimal& totalLancado) const
{
    return Raiz::restante(saldo, totalLancado);
}

titles::RemainderTitlesWindow::Codigo TFrmTituloSaldoReceita::verificarCodigo(const QString& digitado)
{
    // The company for the check comes from the configuration's EM_RECDESPCOD; TituloOrigem plays
    // no part in it.
    return titles::codigoDaRaiz(
        Raiz::verificarReceita(digitado, EmpresaDoRegistro(configuracaoEmpresa().EM_RECDESPCOD)),
        &Raiz::Receita::reRegistro);
}

}  // namespace kv::finance::receivables
