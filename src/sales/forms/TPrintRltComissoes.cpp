#include "sales/forms/TPrintRltComissoes.h"

#include "common/ConfiguracaoEmpresa.h"
#include "platform/MessageService.h"
#include "sales/forms/CommissionPreview.h"
#include "sales/forms/TRltComissoes.h"
#include "ui/ReportDocument.h"
#include "ui/forms/TfrmListFilt.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

namespace kv::sales {

namespace {
QDate dataDoFiltro(const QLineEdit* e) { return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy")); }
bool emBranco(const QLineEdit* e)
{
    QString t = e->text();
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}
QLineEdit* campoData(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setFixedWidth(90);
    return e;
}
}  // namespace

TPrintRltComissoes::TPrintRltComissoes(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TPrintRltComissoes"));
    setWindowTitle(QStringLiteral("Relatório de Comissão de Vendedores"));
    RltComissoes = new TRltComissoes(this);
    auto* root = new QVBoxLayout(this);

    auto* tipo = new QGroupBox(QStringLiteral(" Tipo de Relatório "), this);
    auto* tl = new QHBoxLayout(tipo);
    RadioButtonLiquidez = new QRadioButton(QStringLiteral("Liquide&z"), tipo);
    RadioButtonFaturamento = new QRadioButton(QStringLiteral("Fat&uramento"), tipo);
    RadioButtonPedido = new QRadioButton(QStringLiteral("Ped&ido"), tipo);
    RadioButtonAberto = new QRadioButton(QStringLiteral("Em Aberto"), tipo);
    for (QRadioButton* b : {RadioButtonLiquidez, RadioButtonFaturamento, RadioButtonPedido, RadioButtonAberto}) {
        tl->addWidget(b);
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                tipoMudou();
        });
    }
    root->addWidget(tipo);

    auto* datas = new QHBoxLayout;
    auto* periodo = new QGroupBox(QStringLiteral("Período"), this);
    auto* pl = new QHBoxLayout(periodo);
    MaskEditDataInicial = campoData(periodo);
    MaskEditDataFinal = campoData(periodo);
    pl->addWidget(new QLabel(QStringLiteral("de"), periodo));
    pl->addWidget(MaskEditDataInicial);
    pl->addWidget(new QLabel(QStringLiteral("até"), periodo));
    pl->addWidget(MaskEditDataFinal);
    auto* emissao = new QGroupBox(QStringLiteral("Período de Emissão"), this);
    auto* el = new QHBoxLayout(emissao);
    MaskEditEmissaoInicial = campoData(emissao);
    MaskEditEmissaoFinal = campoData(emissao);
    el->addWidget(new QLabel(QStringLiteral("Inicial"), emissao));
    el->addWidget(MaskEditEmissaoInicial);
    el->addWidget(new QLabel(QStringLiteral("Final"), emissao));
    el->addWidget(MaskEditEmissaoFinal);
    datas->addWidget(periodo);
    datas->addWidget(emissao);
    root->addLayout(datas);

    auto* opcoes = new QHBoxLayout;
    CheckBoxQuebra = new QCheckBox(QStringLiteral("&Quebrar página por vendedor"), this);
    CheckBoxQuebra->setChecked(true);
    CheckBoxResumo = new QCheckBox(QStringLiteral("Anexar resu&mo"), this);
    CheckBoxResumo->setTristate(true);
    CheckBoxResumo->setCheckState(Qt::PartiallyChecked);
    connect(CheckBoxResumo, &QCheckBox::stateChanged, this, [this] { resumoMudou(); });
    CheckBoxPendentes = new QCheckBox(QStringLiteral("&Somente Pendentes"), this);
    CheckBoxPendentes->setEnabled(false);
    opcoes->addWidget(CheckBoxQuebra);
    opcoes->addWidget(CheckBoxResumo);
    opcoes->addWidget(CheckBoxPendentes);
    root->addLayout(opcoes);

    auto* perc = new QGroupBox(QStringLiteral(" Usar Percentual de Comissão "), this);
    auto* ql = new QHBoxLayout(perc);
    RadioButtonPercCadastro = new QRadioButton(QStringLiteral("Do &cadastro do vendedor"), perc);
    RadioButtonPercLancamento = new QRadioButton(QStringLiteral("Do próprio &lançamento"), perc);
    RadioButtonTabela = new QRadioButton(QStringLiteral("Tabela Variável"), perc);
    RadioButtonPercLancamento->setChecked(true);
    MaTabela = new QLineEdit(perc);
    MaTabela->setMaxLength(1);
    MaTabela->setFixedWidth(40);
    connect(MaTabela, &QLineEdit::textEdited, this, [this](const QString& t) { MaTabela->setText(t.toUpper()); });
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButtonPercCadastro, RadioButtonPercLancamento, RadioButtonTabela, MaTabela})
        ql->addWidget(w);
    root->addWidget(perc);

    frmListFiltVe = new ui::TfrmListFilt(this);
    frmListFiltVe->setTipPes(ui::TTipPes::Vendedor);
    frmListFiltVe->setTitulo(QStringLiteral(" Vendedores "));
    root->addWidget(frmListFiltVe);

    std::tie(btImprimir, btSair) = botoesImprimirSair(this, root);
    connect(btImprimir, &QPushButton::clicked, this, [this] { imprimir(); });

    const QDate hoje = QDate::currentDate();
    const QDate primeiro(hoje.year(), hoje.month(), 1);
    MaskEditDataInicial->setText(primeiro.toString(QStringLiteral("dd/MM/yyyy")));
    MaskEditDataFinal->setText(primeiro.addMonths(1).addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
    for (QLineEdit* e : {MaskEditDataInicial, MaskEditDataFinal, MaskEditEmissaoInicial, MaskEditEmissaoFinal})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { dataConfere(e); });
    RadioButtonLiquidez->setChecked(true);
}

void TPrintRltComissoes::tipoMudou()
{
    const bool liquidez = RadioButtonLiquidez->isChecked();
    const bool aberto = RadioButtonAberto->isChecked();
    MaskEditEmissaoInicial->setEnabled(liquidez || aberto);
    MaskEditEmissaoFinal->setEnabled(liquidez || aberto);
    RadioButtonTabela->setEnabled(liquidez || aberto);
    CheckBoxPendentes->setEnabled(RadioButtonFaturamento->isChecked());
    if (!CheckBoxPendentes->isEnabled())
        CheckBoxPendentes->setChecked(false);
    if (!RadioButtonTabela->isEnabled() && RadioButtonTabela->isChecked())
        RadioButtonPercLancamento->setChecked(true);
}

void TPrintRltComissoes::resumoMudou()
{
    CheckBoxResumo->setText(CheckBoxResumo->checkState() == Qt::Checked ? QStringLiteral("Apenas resu&mo")
                                                                        : QStringLiteral("Anexar resu&mo"));
}

bool TPrintRltComissoes::dataConfere(QLineEdit* edit)
{
    if (emBranco(edit) || dataDoFiltro(edit).isValid())
        return true;
    MessageService::error(configuracaoEmpresa().caption, QStringLiteral("Data Inválida."));
    edit->setFocus();
    return false;
}

SellerCommissionSettings TPrintRltComissoes::configuracao() const
{
    SellerCommissionSettings s;
    using T = SellerCommissionSettings::Tipo;
    s.tipo = RadioButtonFaturamento->isChecked() ? T::Faturamento
             : RadioButtonPedido->isChecked()    ? T::Pedido
             : RadioButtonAberto->isChecked()    ? T::EmAberto
                                                 : T::Liquidez;
    s.inicio = dataDoFiltro(MaskEditDataInicial);
    s.fim = dataDoFiltro(MaskEditDataFinal);
    s.emissaoInicial = dataDoFiltro(MaskEditEmissaoInicial);
    s.emissaoFinal = dataDoFiltro(MaskEditEmissaoFinal);
    s.somentePendentes = CheckBoxPendentes->isEnabled() && CheckBoxPendentes->isChecked();
    using F = SellerCommissionSettings::Fonte;
    s.fonte = RadioButtonPercCadastro->isChecked() ? F::Cadastro
              : RadioButtonTabela->isChecked()     ? F::Tabela
                                                   : F::Lancamento;
    s.tabela = MaTabela->text().trimmed().toUpper();
    s.vendedoresFiltro = frmListFiltVe->codigos();
    s.usuario = users::configModulos().Usuario;
    s.quebraPorVendedor = CheckBoxQuebra->isChecked();
    using R = SellerCommissionSettings::Resumo;
    s.resumo = CheckBoxResumo->checkState() == Qt::Unchecked  ? R::Detalhe
               : CheckBoxResumo->checkState() == Qt::Checked ? R::ApenasResumo
                                                              : R::DetalheEResumo;
    return s;
}

void TPrintRltComissoes::imprimir()
{
    for (QLineEdit* e : {MaskEditDataInicial, MaskEditDataFinal})
        if (!dataDoFiltro(e).isValid()) {
            MessageService::error(configuracaoEmpresa().caption, QStringLiteral("Data Inválida."));
            e->setFocus();
            return;
        }
    for (QLineEdit* e : {MaskEditEmissaoInicial, MaskEditEmissaoFinal})
        if (!dataConfere(e))
            return;
    const QString recusa = RltComissoes->Preview(configuracao());
    if (!recusa.isEmpty()) {
        MessageService::error(configuracaoEmpresa().caption, recusa);
        MaskEditDataInicial->setFocus();
    }
}

}  // namespace kv::sales
