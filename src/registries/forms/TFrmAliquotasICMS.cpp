/*
 * Builds an editable grid over one dataset and holds the typed changes there until the window
 * closes. The constructor reads the rights, opens the table and lets the include button work only
 * when destinations are missing. closeEvent then writes the pending changes, or drops them when
 * the user has no right to change or chooses to leave after a failed write. The incluindo_ flag
 * tells rows added by the button from rows started in the grid, which are cancelled at once.
 */
#include "registries/forms/TFrmAliquotasICMS.h"

#include "db/DataSet.h"
#include "db/UiErrors.h"
#include "platform/MessageService.h"
#include "registries/CodeTableQueries.h"
#include "registries/IcmsRules.h"
#include "ui/forms/EditableDataSetModel.h"
#include "registries/forms/OwnRights.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

namespace kv::registries {

TFrmAliquotasICMS::TFrmAliquotasICMS(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmAliquotasICMS"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8("Tabela de Alíquota"));
    // Read before the grid is built, because the list of editable columns below depends on
    // direitos_.Editar.
    direitos_ = direitosDoForm(objectName());
    QuAliquotas = criarQuAliquotas(this);
    // The rows are the states; none is added from the grid.
    connect(QuAliquotas, &db::DataSet::stateChanged, this, [this](db::DataSet::State estado) {
        if (estado == db::DataSet::State::Insert && !incluindo_)
            QuAliquotas->cancel();
    });

    auto* layout = new QVBoxLayout(this);
    auto* titulo = new QLabel(QString::fromUtf8("Alíquotas de ICMS"), this);
    titulo->setObjectName(QStringLiteral("LbTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    auto* origem = new QLabel(QStringLiteral("Origem"), this);
    origem->setAlignment(Qt::AlignCenter);
    layout->addWidget(titulo);
    layout->addWidget(origem);
    auto* meio = new QHBoxLayout;
    auto* destino = new QLabel(QStringLiteral("D\ne\ns\nt\ni\nn\no"), this);
    destino->setAlignment(Qt::AlignCenter);
    meio->addWidget(destino);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    QStringList colunas{QStringLiteral("AL_DESTINO")};
    QStringList editaveis;
    // The same list of states drives the columns, the editable set and the titles, so the three
    // stay in step. Without Editar the editable set is empty; AL_DESTINO is not put in it in
    // either case.
    for (const QString& uf : IcmsRules::estados()) {
        colunas << IcmsRules::colunaOrigem(uf);
        if (direitos_.Editar)
            editaveis << IcmsRules::colunaOrigem(uf);
    }
    auto* modelo = new ui::EditableDataSetModel(QuAliquotas, editaveis, DBGrid1);
    modelo->setColumns(colunas);
    modelo->setTitle(QStringLiteral("AL_DESTINO"), QString());
    for (const QString& uf : IcmsRules::estados())
        modelo->setTitle(IcmsRules::colunaOrigem(uf), uf);
    DBGrid1->setModel(modelo);
    // QTableView creates the selection model for this model inside setModel, so the binding has to
    // come after it.
    modelo->bindSelection(DBGrid1->selectionModel());
    DBGrid1->horizontalHeader()->setDefaultSectionSize(44);
    meio->addWidget(DBGrid1, 1);
    layout->addLayout(meio, 1);
    auto* rodape = new QHBoxLayout;
    BtnIncluir = new QPushButton(QStringLiteral("&Incluir"), this);
    BtnIncluir->setObjectName(QStringLiteral("BtnIncluir"));
    BtnIncluir->setToolTip(QString::fromUtf8("Inclui os estados de destino que faltam na tabela"));
    rodape->addWidget(BtnIncluir);
    rodape->addStretch(1);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    rodape->addWidget(BtnSair);
    layout->addLayout(rodape);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(BtnIncluir, &QPushButton::clicked, this, &TFrmAliquotasICMS::BtnIncluirClick);
    resize(1000, 560);

    db::runFromUi([this] { QuAliquotas->open(); });
    atualizarBotoes();
}

void TFrmAliquotasICMS::atualizarBotoes()
{
    // Starting from false means a closed dataset leaves the button disabled. With Incluir granted
    // and one state without a row, the missing list has one entry and the button is enabled; once
    // that row exists, it is disabled again.
    bool faltam = false;
    db::runFromUi([&] { faltam = QuAliquotas->isOpen() && !IcmsRules::destinosFaltantes(*QuAliquotas).isEmpty(); });
    BtnIncluir->setEnabled(direitos_.Incluir && faltam);
}

void TFrmAliquotasICMS::BtnIncluirClick()
{
    if (!direitos_.Incluir)
        return;
    // Raised only around the insertion: without it the stateChanged handler would see
    // State::Insert and cancel each new row.
    incluindo_ = true;
    db::runFromUi([this] { IcmsRules::incluirDestinosFaltantes(*QuAliquotas); });
    incluindo_ = false;
    atualizarBotoes();
}

TFrmAliquotasICMS::~TFrmAliquotasICMS()
{
    // Closed here, while the members read by the stateChanged handler still exist; the dataset
    // itself is a child and is destroyed later, by the QWidget destructor.
    QuAliquotas->close();
}

void TFrmAliquotasICMS::closeEvent(QCloseEvent* event)
{
    // Without a right to change, nothing typed can be pending: drop it all.
    if (!direitos_.Editar && !direitos_.Incluir) {
        // The row being edited is cancelled first, then the changes already held by the dataset.
        db::runFromUi([this] {
            if (QuAliquotas->isEditing())
                QuAliquotas->cancel();
            QuAliquotas->cancelUpdates();
        });
        QWidget::closeEvent(event);
        return;
    }
    try {
        // Called without runFromUi so that a failure reaches the handler below, which can still
        // keep the window open.
        IcmsRules::gravarAliquotas(*QuAliquotas);
    } catch (const std::exception& e) {
        // The typed rates stay in the grid: the user may correct them and
        // close again, or leave without them.
        const QString legenda = ui::TKvRegistryForm::nomeModulo();
        MessageService::error(legenda, QString::fromUtf8("Não foi possível gravar as alíquotas.\r") +
                                           QString::fromUtf8(e.what()));
        if (MessageService::question(legenda, QString::fromUtf8("Deseja sair sem gravar as alterações?"),
                                     {MessageButton::Yes, MessageButton::No},
                                     MessageButton::No) != MessageButton::Yes) {
            // Ignoring the event keeps the window alive; accepting it would delete the form,
            // because of WA_DeleteOnClose, and the pending rates with it.
            event->ignore();
            return;
        }
        db::runFromUi([this] {
            if (QuAliquotas->isEditing())
                QuAliquotas->cancel();
            QuAliquotas->cancelUpdates();
        });
    }
    QWidget::closeEvent(event);
}

}  // namespace kv::registries
