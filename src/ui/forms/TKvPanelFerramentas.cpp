#include "ui/forms/TKvPanelFerramentas.h"

#include "ui/TKvQuery.h"
#include "ui/forms/StandardIcons.h"
#include "ui/forms/TfrmAnaliseLog.h"

#include "db/DataSet.h"
#include "db/UiErrors.h"
#include "platform/MessageService.h"

#include <QBoxLayout>
#include <QEvent>

#include <QStyle>
#include <QToolButton>

namespace kv::ui {

namespace {

struct ButtonSpec {
    const char* name;
    const char* hint;
    const char* caption;
    QStyle::StandardPixmap glyph;
};

const std::array<ButtonSpec, 5> kButtons{{
    {"bbIncluir", "Incluir um registro", "&Incluir", QStyle::SP_FileIcon},
    {"bbEditar", "Editar o registro", "&Editar", QStyle::SP_FileDialogDetailedView},
    {"bbExcluir", "Excluir o registro", "&Excluir", QStyle::SP_TrashIcon},
    {"bbLocalizar", "Localizar um registro", "&Localizar", QStyle::SP_FileDialogContentsView},
    {"bbVerLog", "Visualizar log do registro", "&Ver Log", QStyle::SP_FileDialogInfoView},
}};

const std::array<TBotaoVisivel, 5> kVisible{bvIncluir, bvEditar, bvExcluir, bvLocalizar, bvVerLog};

}  // namespace

TKvPanelFerramentas::TKvPanelFerramentas(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(kButtons[i].name));
        button->setToolTip(QString::fromUtf8(kButtons[i].hint));
        button->setText(QString::fromUtf8(kButtons[i].caption));
        button->setIcon(iconePadrao(this, kButtons[i].glyph));
        button->setIconSize(QSize(16, 16));
        button->setAutoRaise(true);
        button->setVisible(false);
        buttons_[i] = button;
    }
    connect(buttons_[0], &QToolButton::clicked, this, &TKvPanelFerramentas::bbIncluirClick);
    connect(buttons_[1], &QToolButton::clicked, this, &TKvPanelFerramentas::bbEditarClick);
    connect(buttons_[2], &QToolButton::clicked, this, &TKvPanelFerramentas::bbExcluirClick);
    connect(buttons_[3], &QToolButton::clicked, this, &TKvPanelFerramentas::bbLocalizarClick);
    connect(buttons_[4], &QToolButton::clicked, this, &TKvPanelFerramentas::bbVerLogClick);
    applyLayout();
    avaliarBotoes();
}

TKvPanelFerramentas::~TKvPanelFerramentas() = default;

void TKvPanelFerramentas::setDisposicao(TDisposicao disposicao)
{
    disposicao_ = disposicao;
    applyLayout();
}

void TKvPanelFerramentas::applyLayout()
{
    delete layout();
    const bool horizontal = disposicao_ == TDisposicao::dpHorizontal;
    auto* box = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    for (QToolButton* button : buttons_) {
        if (horizontal) {
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setFixedWidth(55);
            button->setMinimumHeight(0);
            button->setMaximumHeight(QWIDGETSIZE_MAX);
            button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        } else {
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            button->setFixedHeight(20);
            button->setMinimumWidth(0);
            button->setMaximumWidth(QWIDGETSIZE_MAX);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        }
        box->addWidget(button);
    }
    box->addStretch();
}

void TKvPanelFerramentas::setBotoesVisiveis(TBotoesVisiveis botoes)
{
    botoesVisiveis_ = botoes;
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setVisible(botoes.testFlag(kVisible[i]));
}

void TKvPanelFerramentas::setDelimitacao(TPermissao permissao)
{
    delimitacao_ = permissao;
    avaliarBotoes();
}

void TKvPanelFerramentas::setDataSource(db::DataSet* dataSet)
{
    if (dataSource_ == dataSet)
        return;
    if (dataSource_)
        disconnect(dataSource_, nullptr, this, nullptr);
    dataSource_ = dataSet;
    if (dataSource_)
        connect(dataSource_, &db::DataSet::stateChanged, this, &TKvPanelFerramentas::avaliarBotoes);
    avaliarBotoes();
}

void TKvPanelFerramentas::applyRights(const users::Rights& rights)
{
    TPermissao permissao;
    permissao.setFlag(peIncluir, rights.Incluir);
    permissao.setFlag(peEditar, rights.Editar);
    permissao.setFlag(peExcluir, rights.Excluir);
    permissao.setFlag(peLocalizar, rights.Localizar);
    setDelimitacao(permissao);
    if (rights.VisualizaLog)
        setBotoesVisiveis(botoesVisiveis_ | bvVerLog);
}

void TKvPanelFerramentas::avaliarBotoes()
{
    const bool enabled = isEnabled();
    const bool idle = !dataSource_ || !dataSource_->isEditing();
    const std::array<TPermissaoItem, 4> rights{peIncluir, peEditar, peExcluir, peLocalizar};
    for (std::size_t i = 0; i < rights.size(); ++i)
        buttons_[i]->setEnabled(idle && delimitacao_.testFlag(rights[i]) && enabled);
    buttons_[4]->setEnabled(enabled);
}

void TKvPanelFerramentas::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        avaliarBotoes();
}

bool TKvPanelFerramentas::proceed(const ConfirmEvent& before, QAbstractButton* sender) const
{
    bool cont = true;
    if (before)
        before(sender, cont);
    return cont;
}

void TKvPanelFerramentas::bbIncluirClick()
{
    if (!proceed(OnBeforeButtonInsert, bbIncluir()) || !dataSource_)
        return;
    const bool done = db::runFromUi([this] {
        if (!dataSource_->isOpen())
            dataSource_->open();
        dataSource_->insert();
    });
    if (done && OnAfterButtonInsert)
        OnAfterButtonInsert(bbIncluir());
}

void TKvPanelFerramentas::bbEditarClick()
{
    if (!proceed(OnBeforeButtonEdit, bbEditar()) || !dataSource_)
        return;
    if (db::runFromUi([this] { dataSource_->edit(); }) && OnAfterButtonEdit)
        OnAfterButtonEdit(bbEditar());
}

void TKvPanelFerramentas::bbExcluirClick()
{
    if (!proceed(OnBeforeButtonDelete, bbExcluir()) || !dataSource_ || !dataSource_->isOpen() ||
        dataSource_->isEmpty())
        return;
    const MessageButton answer =
        MessageService::question(QStringLiteral("Atenção"), QStringLiteral("Deseja excluir o registro ?"),
                                 {MessageButton::Yes, MessageButton::No}, MessageButton::No);
    if (answer != MessageButton::Yes)
        return;
    if (db::runFromUi([this] { dataSource_->deleteRecord(); }) && OnAfterButtonDelete)
        OnAfterButtonDelete(bbExcluir());
}

void TKvPanelFerramentas::bbLocalizarClick()
{
    if (proceed(OnBeforeButtonLocate, bbLocalizar()) && OnAfterButtonLocate)
        OnAfterButtonLocate(bbLocalizar());
}

void TKvPanelFerramentas::bbVerLogClick()
{
    if (!proceed(OnBeforeButtonLog, bbVerLog()))
        return;
    bool done = true;
    if (auto* query = qobject_cast<TKvQuery*>(dataSource_.data()))
        done = db::runFromUi([&] { VerLog(*query, companies_); });
    if (done && OnAfterButtonLog)
        OnAfterButtonLog(bbVerLog());
}

}  // namespace kv::ui
