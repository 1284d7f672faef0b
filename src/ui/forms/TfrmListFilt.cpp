#include "ui/forms/TfrmListFilt.h"

#include "common/ConfiguracaoEmpresa.h"
#include "platform/ConversionError.h"
#include "db/UiErrors.h"
#include "platform/MessageService.h"
#include "ui/FilterListRules.h"
#include "ui/forms/ListaEmpresasReceitasDespesas.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui_TfrmListFilt.h"
#include "users/CompanyAccess.h"
#include "users/LoggedUser.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>

namespace kv::ui {

namespace {

const char* const kLegendaNaoEncontrado = "KvMarlo";

QString legenda()
{
    const QString caption = configuracaoEmpresa().caption;
    return caption.isEmpty() ? QString::fromLatin1(kLegendaNaoEncontrado) : caption;
}

}  // namespace

TfrmListFilt::TfrmListFilt(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TfrmListFilt>())
{
    ui_->setupUi(this);
    GroupBox1 = ui_->GroupBox1;
    meText = ui_->meText;
    btBusca = ui_->btBusca;
    SpeedButton1 = ui_->SpeedButton1;
    SpeedButton2 = ui_->SpeedButton2;
    SpeedButton3 = ui_->SpeedButton3;
    SpeedButton4 = ui_->SpeedButton4;
    lbItens = ui_->lbItens;

    QFont fonte(QStringLiteral("Arial"));
    fonte.setBold(true);
    for (QToolButton* b : {btBusca, SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}) {
        b->setFont(fonte);
        b->setStyleSheet(QStringLiteral("color: navy;"));
        b->setFocusPolicy(Qt::NoFocus);
    }
    btBusca->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));

    pesquisa = [this] { return pesquisaPadrao(); };
    connect(btBusca, &QToolButton::clicked, this, &TfrmListFilt::btBuscaClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfrmListFilt::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfrmListFilt::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TfrmListFilt::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TfrmListFilt::SpeedButton4Click);
    meText->installEventFilter(this);
    lbItens->installEventFilter(this);
}

TfrmListFilt::~TfrmListFilt() = default;

void TfrmListFilt::setTipPes(TTipPes kind)
{
    tipPes_ = kind;
    meText->setInputMask(FilterListKinds::mask(kind));
}

void TfrmListFilt::setTitulo(const QString& titulo)
{
    GroupBox1->setTitle(titulo);
}

QString TfrmListFilt::PegarCodigo(int indice) const
{
    if (indice < 0 || indice >= lbItens->count())
        return {};
    return FilterListRules::code(lbItens->item(indice)->text());
}

QString TfrmListFilt::PegarTextoIndice(int indice) const
{
    if (indice < 0 || indice >= lbItens->count())
        return {};
    return PegarTexto(lbItens->item(indice)->text());
}

QString TfrmListFilt::PegarTexto(const QString& texto)
{
    return FilterListRules::description(texto);
}

QStringList TfrmListFilt::codigos() const
{
    QStringList c;
    for (int i = 0; i < lbItens->count(); ++i)
        c << PegarCodigo(i);
    return c;
}

QStringList TfrmListFilt::codigosSelecionados() const
{
    QStringList c;
    for (int i = 0; i < lbItens->count(); ++i)
        if (lbItens->item(i)->isSelected())
            c << PegarCodigo(i);
    return c;
}

QString TfrmListFilt::PegarTextoSelecionados() const
{
    return FilterListKinds::joinCodes(codigosSelecionados());
}

QString TfrmListFilt::PegarTextoEmpresaDepartamento() const
{
    return tipPes_ == TTipPes::Empresa ? ListaEmpresasDepartamentos(*lbItens) : QString();
}

QString TfrmListFilt::PegarTextoEmpresaRecDesp() const
{
    return tipPes_ == TTipPes::Empresa ? ListaEmpresasReceitasDespesas(*lbItens) : QString();
}

QString TfrmListFilt::pesquisaPadrao() const
{
    const FilterListKind& k = FilterListKinds::kind(tipPes_);
    PresetArgs args;
    if (k.presetCompany) {
        // A search takes one company: the filter's first.
        const QStringList empresas = FilterListKinds::companies(EmpresasFiltro);
        args.empresa = empresas.isEmpty() ? QString() : empresas.first();
    }
    args.valor = QString::fromLatin1(k.presetValue);
    args.opcao = QString::fromLatin1(k.presetOption);
    const PresetResults r = executarPreset(QString::fromLatin1(k.preset), args);
    QString codigo = r.temCodigo ? r.codigo.trimmed() : QString();
    if (k.keepChars > 0)
        codigo = codigo.left(k.keepChars);
    return codigo;
}

FilterContext TfrmListFilt::contexto() const
{
    FilterContext c = FilterContext::fromConfiguration(configuracaoEmpresa(), EmpresasFiltro);
    if (FilterListKinds::kind(tipPes_).allCompany == FilterCompany::UserCompanies) {
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        c.todasEmpresas = e.todas;
        c.empresasUsuario = e.codigos;
    }
    return c;
}

QList<QStringList> TfrmListFilt::executar(const FilterStatement& statement) const
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(statement.sql);
    return FilterListKinds::rows(statement);
}

void TfrmListFilt::adicionar(const QList<QStringList>& rows)
{
    QStringList lista;
    for (int i = 0; i < lbItens->count(); ++i)
        lista << lbItens->item(i)->text();
    const int antes = int(lista.size());
    const int deFora = FilterListRules::addRows(lista, rows);
    lbItens->addItems(lista.mid(antes));
    if (deFora > 0)
        MessageService::information(
            QString::fromUtf8("Atenção"),
            QString::fromUtf8("O filtro aceita no máximo %1 itens: %2 registros ficaram de fora.")
                .arg(FilterListRules::kMaxEntries)
                .arg(deFora));
}

void TfrmListFilt::btBuscaClick()
{
    QString codigo;
    db::runFromUi([&] { codigo = pesquisa ? pesquisa() : QString(); });
    if (!codigo.trimmed().isEmpty())
        meText->setText(codigo.trimmed());
    meText->setFocus();
}

void TfrmListFilt::SpeedButton1Click()
{
    const QString digitado = meText->text().trimmed();
    try {
        if (tipPes_ == TTipPes::Empresa) {
            users::loggedUser().holder().IncluirVinculadas = false;
            if (users::checkCompanyAccess(users::loggedUser().dados(), digitado) !=
                users::CompanyAccess::Allowed)
                return;
        }
        if (FilterListKinds::isBlank(tipPes_, digitado))
            return;
        db::runFromUi([&] {
            const auto statement = FilterListKinds::plus(tipPes_, digitado, contexto());
            const QList<QStringList> rows = statement ? executar(*statement) : QList<QStringList>();
            if (rows.isEmpty()) {
                MessageService::error(QString::fromLatin1(kLegendaNaoEncontrado),
                                      QString::fromUtf8("Código não encontrado !"));
                meText->setFocus();
                return;
            }
            adicionar(rows);
            meText->clear();
        });
    } catch (const ConversionError& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

void TfrmListFilt::SpeedButton2Click()
{
    lbItens->clear();
    db::runFromUi([&] {
        const auto statement = FilterListKinds::all(tipPes_, contexto());
        if (!statement)
            return;
        const QList<QStringList> rows = executar(*statement);
        meText->clear();
        if (rows.isEmpty())
            return;
        if (rows.size() > FilterListRules::kAskAbove &&
            MessageService::question(
                QString::fromUtf8("Atenção"),
                QString::fromUtf8("O número total de todos os registros desta opção excede o limite de "
                                  "1500 registros especificados para pesquisa.\rDeseja especificar este "
                                  "número de registros?")) != MessageButton::Yes)
            return;
        adicionar(rows);
    });
}

void TfrmListFilt::SpeedButton3Click()
{
    qDeleteAll(lbItens->selectedItems());
}

void TfrmListFilt::SpeedButton4Click()
{
    lbItens->clear();
}

bool TfrmListFilt::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (watched == meText && tecla == Qt::Key_F2) {
            btBuscaClick();
            return true;
        }
        if (watched == lbItens && tecla == Qt::Key_Delete) {
            SpeedButton3Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::ui
