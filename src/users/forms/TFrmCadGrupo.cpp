#include "users/forms/TFrmCadGrupo.h"

#include "ui_TFrmCadGrupo.h"

#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/StoredProcedure.h"
#include "db/Transaction.h"
#include "db/UiErrors.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "users/Captions.h"
#include "users/MenuRightsDefaults.h"
#include "users/ObjectIcons.h"
#include "users/forms/EnterMovesFocus.h"

#include <QRadioButton>

#include <exception>

namespace kv::users {

namespace {

// An empty default is no value at all.
}  // namespace

TFrmCadGrupo::TFrmCadGrupo(db::DataSet& listaGrupos, db::DataSet& catalogoMenus, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFrmCadGrupo>()), listaGrupos_(listaGrupos),
      catalogoMenus_(catalogoMenus), quGrupo_(new db::DataSet(this)), quMembros_(new db::DataSet(this)),
      quItens_(new db::DataSet(this))
{
    ui_->setupUi(this);
    ui_->LvMembros->setIconSize(QSize(19, 19));
    ui_->LbGerando->setVisible(false);
    ui_->Gauge->setVisible(false);

    quGrupo_->setSql(QStringLiteral("select * from GrupoUsuarios"));
    quGrupo_->setCachedUpdates(true);
    quGrupo_->setInsertSql(QStringLiteral(
        "insert into GRUPOUSUARIOS (GU_REGISTRO, GU_NOME, GU_PRIORIDADE, GU_DESCRICAO, GU_AUTORIZACLIENTE, "
        "GU_NAOEDITARNFNUMERO) values (:GU_REGISTRO, :GU_NOME, :GU_PRIORIDADE, :GU_DESCRICAO, "
        ":GU_AUTORIZACLIENTE, :GU_NAOEDITARNFNUMERO)"));
    quGrupo_->onNewRecord = [](db::DataSet& ds) {
        ds.setValue(QStringLiteral("GU_PRIORIDADE"), 3);
        ds.setValue(QStringLiteral("GU_AUTORIZACLIENTE"), QStringLiteral("N"));
        ds.setValue(QStringLiteral("GU_NAOEDITARNFNUMERO"), QStringLiteral("N"));
    };

    // Only rows of the group being written are ever added: the queries fetch
    // no existing row.
    quMembros_->setSql(QStringLiteral("select * from UsuariosGrupos where GU_REGISTRO = :Grupo"));
    quMembros_->setCachedUpdates(true);
    quMembros_->setInsertSql(
        QStringLiteral("insert into USUARIOSGRUPOS (UG_REGISTRO, US_REGISTRO, GU_REGISTRO) "
                       "values (:UG_REGISTRO, :US_REGISTRO, :GU_REGISTRO)"));
    quItens_->setSql(QStringLiteral("select * from GrupoUsuariosItens where GU_REGISTRO = :Grupo"));
    quItens_->setCachedUpdates(true);
    quItens_->setInsertSql(QStringLiteral(
        "insert into GRUPOUSUARIOSITENS (GI_REGISTRO, GU_REGISTRO, ME_REGISTRO, GI_ENABLE, GI_VISIBLE, "
        "GI_INCLUIR, GI_EDITAR, GI_EXCLUIR, GI_LOCALIZAR) values (:GI_REGISTRO, :GU_REGISTRO, :ME_REGISTRO, "
        ":GI_ENABLE, :GI_VISIBLE, :GI_INCLUIR, :GI_EDITAR, :GI_EXCLUIR, :GI_LOCALIZAR)"));

    new db::FieldBinder(quGrupo_, QStringLiteral("GU_NOME"), ui_->EdNome);
    new db::FieldBinder(quGrupo_, QStringLiteral("GU_DESCRICAO"), ui_->EdDescricao);
    new db::FieldBinder(quGrupo_, QStringLiteral("GU_AUTORIZACLIENTE"), ui_->CkAutorizaCliente);
    new db::FieldBinder(quGrupo_, QStringLiteral("GU_NAOEDITARNFNUMERO"), ui_->CkNaoEditarNF);

    const QList<QRadioButton*> prioridades{ui_->RbPrioridade1, ui_->RbPrioridade2, ui_->RbPrioridade3};
    for (int i = 0; i < prioridades.size(); ++i) {
        connect(prioridades[i], &QRadioButton::clicked, this, [this, i] {
            db::runFromUi([this, i] {
                if (!quGrupo_->isEditing())
                    quGrupo_->edit();
                quGrupo_->setValue(QStringLiteral("GU_PRIORIDADE"), i + 1);
            });
        });
    }
    connect(quGrupo_, &db::DataSet::stateChanged, this, &TFrmCadGrupo::mostrarPrioridade);
    connect(quGrupo_, &db::DataSet::dataChanged, this, &TFrmCadGrupo::mostrarPrioridade);

    EnterMovesFocus::install(*this);
    ui_->BtnCriar->setEnabled(false);
    ui_->BtnRemover->setEnabled(false);
    connect(ui_->EdNome, &QLineEdit::textChanged, this, &TFrmCadGrupo::EdNomeChange);
    connect(ui_->LvMembros, &QListWidget::itemSelectionChanged, this, &TFrmCadGrupo::LvMembrosClick);
    connect(ui_->BtnAdicionar, &QPushButton::clicked, this, &TFrmCadGrupo::BtnAdicionarClick);
    connect(ui_->BtnRemover, &QPushButton::clicked, this, &TFrmCadGrupo::BtnRemoverClick);
    connect(ui_->BtnCriar, &QPushButton::clicked, this, &TFrmCadGrupo::BtnCriarClick);
    connect(ui_->BtnFechar, &QPushButton::clicked, this, &TFrmCadGrupo::BtnFecharClick);
}

TFrmCadGrupo::~TFrmCadGrupo() = default;

int TFrmCadGrupo::Executar()
{
    FormShow();
    return ModalRunner::exec(*this);
}

void TFrmCadGrupo::FormShow()
{
    listaGrupos_.open();
    quGrupo_->open();
    novoRegistro();
}

void TFrmCadGrupo::novoRegistro()
{
    quGrupo_->append();
    EdNomeChange();
    ui_->EdNome->setFocus();
}

void TFrmCadGrupo::mostrarPrioridade()
{
    if (!quGrupo_->isOpen() || quGrupo_->isEmpty())
        return;
    const int prioridade = quGrupo_->field(QStringLiteral("GU_PRIORIDADE")).asInteger();
    ui_->RbPrioridade1->setChecked(prioridade == 1);
    ui_->RbPrioridade2->setChecked(prioridade == 2);
    ui_->RbPrioridade3->setChecked(prioridade == 3);
}

QList<ObjectItem> TFrmCadGrupo::Membros() const
{
    QList<ObjectItem> items;
    for (int i = 0; i < ui_->LvMembros->count(); ++i)
        items << TFrmSelObjetos::itemOf(*ui_->LvMembros->item(i));
    return items;
}

void TFrmCadGrupo::EdNomeChange()
{
    ui_->BtnCriar->setEnabled(!ui_->EdNome->text().trimmed().isEmpty());
}

void TFrmCadGrupo::LvMembrosClick()
{
    ui_->BtnRemover->setEnabled(!ui_->LvMembros->selectedItems().isEmpty());
}

void TFrmCadGrupo::BtnAdicionarClick()
{
    TFrmSelObjetos picker(this);
    picker.SelecionarGrupos = false;
    if (!db::runFromUi([&] { picker.Executar(); }) || !picker.Confirmado)
        return;
    const QList<ObjectItem> listed = Membros();
    for (const ObjectItem& item : picker.Selecionados()) {
        const bool present = std::any_of(listed.begin(), listed.end(), [&](const ObjectItem& member) {
            return member.caption == item.caption && member.key == item.key;
        });
        if (!present)
            ui_->LvMembros->addItem(TFrmSelObjetos::makeItem(item));
    }
}

void TFrmCadGrupo::BtnRemoverClick()
{
    const QList<QListWidgetItem*> selected = ui_->LvMembros->selectedItems();
    if (!selected.isEmpty())
        delete selected.first();
    ui_->LvMembros->clearSelection();
    ui_->BtnRemover->setEnabled(false);
}

void TFrmCadGrupo::BtnCriarClick()
{
    const QString nome = ui_->EdNome->text().trimmed();

    bool existe = false;
    if (!db::runFromUi([&] {
            db::LocateOptions options;
            options.caseInsensitive = true;
            existe = listaGrupos_.locate(QStringLiteral("GU_NOME"), nome, options);
        }))
        return;
    if (existe) {
        MessageService::error(users::userManagerCaption(),
                              QString::fromUtf8("Não foi possível criar o grupo ") + nome +
                                  QStringLiteral(":\n\nO grupo já existe."));
        return;
    }

    try {
        db::Transaction transaction(quGrupo_->connectionName());
        gravar(nome, transaction);
        GravarMembros(transaction);
        GerarConfiguracaoMenus(transaction);
        transaction.commit();
    } catch (const std::exception&) {
        // The transaction rolled back: nothing of the group was written. The
        // pending row keeps the typed values and the member list stays.
        descartarFilhos();
        MessageService::error(users::userManagerCaption(),
                              QString::fromUtf8("Não foi possível Gravar este registro no momento."));
        return;
    }
    quGrupo_->commitUpdates();
    quMembros_->commitUpdates();
    quItens_->commitUpdates();
    quMembros_->close();
    quItens_->close();
    ui_->LvMembros->clear();
    ui_->BtnRemover->setEnabled(false);

    db::runFromUi([this] {
        listaGrupos_.close();
        listaGrupos_.open();
        quGrupo_->close();
        quGrupo_->open();
        novoRegistro();
    });
}

void TFrmCadGrupo::gravar(const QString& nome, db::Transaction& transaction)
{
    db::StoredProcedure generator(QStringLiteral("SP_GENERATOR_GRUPOUSUARIOS"), transaction.connectionName());
    generator.execute();
    CodGrupo = int(generator.output(generator.outputNames().value(0)).asInteger());

    if (!quGrupo_->isEditing())
        quGrupo_->edit();  // a row posted by an attempt that failed
    quGrupo_->setValue(QStringLiteral("GU_NOME"), nome);
    quGrupo_->setValue(QStringLiteral("GU_REGISTRO"), CodGrupo);
    quGrupo_->post();
    quGrupo_->applyUpdates(transaction);
}

void TFrmCadGrupo::GravarMembros(db::Transaction& transaction)
{
    quMembros_->close();
    quMembros_->setParam(QStringLiteral("Grupo"), CodGrupo);
    quMembros_->open();
    for (const ObjectItem& member : Membros()) {
        quMembros_->append();
        quMembros_->setValue(QStringLiteral("US_REGISTRO"), member.key.toInt());
        quMembros_->setValue(QStringLiteral("GU_REGISTRO"), CodGrupo);
        quMembros_->post();
    }
    quMembros_->applyUpdates(transaction);
}

void TFrmCadGrupo::GerarConfiguracaoMenus(db::Transaction& transaction)
{
    // The shared catalogue is left as it was found.
    const bool catalogoAberto = catalogoMenus_.isOpen();
    struct Cleanup {
        TFrmCadGrupo* form;
        bool closeCatalogue;
        ~Cleanup()
        {
            form->ui_->LbGerando->setVisible(false);
            form->ui_->Gauge->setVisible(false);
            if (closeCatalogue)
                form->catalogoMenus_.close();
        }
    } cleanup{this, !catalogoAberto};

    catalogoMenus_.open();
    quItens_->close();
    quItens_->setParam(QStringLiteral("Grupo"), CodGrupo);
    quItens_->open();

    const int total = catalogoMenus_.recordCount();
    ui_->Gauge->setMinimum(0);
    ui_->Gauge->setMaximum(total);
    ui_->Gauge->setValue(0);
    ui_->LbGerando->setVisible(true);
    ui_->Gauge->setVisible(true);
    ui_->LbGerando->repaint();

    int feitos = 0;
    int percentualMostrado = -1;
    for (catalogoMenus_.first(); !catalogoMenus_.eof(); catalogoMenus_.next()) {
        const StoredRights flags =
            defaultMenuRights(catalogoMenus_.field(QStringLiteral("ME_DISPONIVEL")).asString(),
                              int(catalogoMenus_.field(QStringLiteral("ME_TIPO")).asInteger()),
                              catalogoMenus_.field(QStringLiteral("ME_DESCRICAO")).asString());
        quItens_->append();
        quItens_->setValue(QStringLiteral("GU_REGISTRO"), CodGrupo);
        quItens_->setValue(QStringLiteral("ME_REGISTRO"),
                           catalogoMenus_.value(QStringLiteral("ME_REGISTRO")));
        flags.forEach([this](const QString& column, const QString& flag) {
            if (!flag.isEmpty())
                quItens_->setValue(column, flag);
        });
        quItens_->post();
        ui_->Gauge->setValue(++feitos);
        // Repainting each step would cost more than the walk on a large catalogue.
        const int percentual = total > 0 ? feitos * 100 / total : 100;
        if (percentual != percentualMostrado) {
            percentualMostrado = percentual;
            ui_->Gauge->repaint();
        }
    }
    quItens_->applyUpdates(transaction);
}

void TFrmCadGrupo::descartarFilhos()
{
    for (db::DataSet* ds : {quMembros_, quItens_}) {
        if (ds->isOpen()) {
            ds->cancel();
            ds->cancelUpdates();
            ds->close();
        }
    }
}

void TFrmCadGrupo::BtnFecharClick()
{
    reject();
}

void TFrmCadGrupo::done(int result)
{
    if (quGrupo_->isOpen()) {
        quGrupo_->cancel();
        quGrupo_->cancelUpdates();
        quGrupo_->close();
    }
    descartarFilhos();
    listaGrupos_.close();
    QDialog::done(result);
}

}  // namespace kv::users
