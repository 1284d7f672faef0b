/*
 * Maintains requisition reasons through the general registry form, which the constructor
 * configures and whose hooks the other methods override. A new record gets a proposed code from
 * proporChave(), is checked by validar(), and receives its key and user in antesDoPost(). That
 * method also leaves the key in chaveGravada_, which chaveAposGravar() returns, so it has to run
 * first.
 */
#include "purchasing/forms/TFrmCadMotivo.h"

#include "db/DataSet.h"
#include "db/Transaction.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "purchasing/MotivoRequisicao.h"
#include "ui/RegistryTableQuery.h"
#include "ui/TKvQuery.h"
#include "users/TConfigModulos.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace kv::purchasing {

namespace {

QLineEdit* campoMotivo(QWidget* pai, const char* nome, int largura)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(largura);
    return e;
}

}  // namespace

TFrmCadMotivo::TFrmCadMotivo(QWidget* parent) : TKvRegistryForm(QStringLiteral("frmCadMotivo"), parent)
{
    setWindowTitle(QString::fromUtf8("Motivo de Requisição"));
    PaCoPadrao->setTabText(0, QString::fromUtf8("Motivo de Requisição"));
    auto* layout = new QFormLayout(TaShPadrao);
    DBEdCodigo = campoMotivo(TaShPadrao, "DBEdCodigo", 9);
    // The code comes from proporChave() and cannot be typed; validar() still checks that it is
    // there.
    DBEdCodigo->setReadOnly(true);
    DBEdDescReduzida = campoMotivo(TaShPadrao, "DBEdDescReduzida", 20);
    DBEdDescricao = campoMotivo(TaShPadrao, "DBEdDescricao", 60);
    layout->addRow(QString::fromUtf8("Código..:"), DBEdCodigo);
    layout->addRow(QString::fromUtf8("Desc. Reduzida:"), DBEdDescReduzida);
    layout->addRow(QString::fromUtf8("Descrição..:"), DBEdDescricao);

    QuMotivo = ui::consultaDeCadastro(
        this, QStringLiteral("select * from motivo_requisicao where mr_REGISTRO = :Data1"),
        QStringLiteral("MOTIVO_REQUISICAO"),
        {QStringLiteral("MR_REGISTRO"), QStringLiteral("MR_CODIGO"), QStringLiteral("MR_DESCRICAO"),
         QStringLiteral("MR_DESC_REDUZIDA"), QStringLiteral("US_REGISTRO"), QStringLiteral("US_ALTERACAO")},
        QStringLiteral("MR_REGISTRO"));
    QuMotivo->setObjectName(QStringLiteral("QuMotivo"));
    new db::FieldBinder(QuMotivo, QStringLiteral("MR_CODIGO"), DBEdCodigo);
    new db::FieldBinder(QuMotivo, QStringLiteral("MR_DESC_REDUZIDA"), DBEdDescReduzida);
    new db::FieldBinder(QuMotivo, QStringLiteral("MR_DESCRICAO"), DBEdDescricao);

    // Every user may keep the reasons; the search of the tool bar is not offered.
    users::Rights todos;
    todos.Incluir = todos.Editar = todos.Excluir = todos.Localizar = true;
    setDireitos(todos);
    // A widget in a QToolBar is shown or hidden through its action, so the action that carries
    // TBtnLocalizar has to be found first. The right itself stays granted.
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == TBtnLocalizar)
            a->setVisible(false);
    setLegendaFixa(QStringLiteral("KvMarlo"));
    setConfirmacaoExcluir(QStringLiteral("Deseja excluir o registro?"));
    setChave(Chave::Gerada, nullptr, QStringLiteral("MR_CODIGO"));
    setPrimeiroCampo(DBEdDescReduzida);
    setDataSet(QuMotivo);
    abrirVazio();
}

// Proposes the visible code MR_CODIGO, not the key; MR_REGISTRO is drawn when the record is saved.
QVariant TFrmCadMotivo::proporChave()
{
    return ProximoCodigoMotivo();
}

// Stops at the first blank field and moves the focus there. Spaces alone count as blank, and the
// short description may stay empty.
bool TFrmCadMotivo::validar()
{
    if (DBEdCodigo->text().trimmed().isEmpty()) {
        MessageService::warning(legenda(), QStringLiteral("Favor informar o código."));
        DBEdCodigo->setFocus();
        return false;
    }
    if (DBEdDescricao->text().trimmed().isEmpty()) {
        MessageService::warning(legenda(), QStringLiteral("Favor informar a descricao."));
        DBEdDescricao->setFocus();
        return false;
    }
    return true;
}

// MotivoEmUso() answers with the text of the warning; an empty text means the reason may be
// deleted.
bool TFrmCadMotivo::podeExcluir()
{
    const QString aviso = MotivoEmUso(QuMotivo->value(QStringLiteral("MR_REGISTRO")).toInt());
    if (aviso.isEmpty())
        return true;
    MessageService::warning(legenda(), aviso);
    return false;
}

// An insert records the user in US_REGISTRO and a change in US_ALTERACAO, so a change leaves the
// first user in place. The new key is drawn with the transaction of this save.
void TFrmCadMotivo::antesDoPost(db::Transaction& transaction)
{
    const int usuario = users::configModulos().Usuario;
    if (QuMotivo->state() == db::DataSet::State::Insert) {
        QuMotivo->setValue(QStringLiteral("US_REGISTRO"), usuario);
        // The key is drawn here, so the saved reason can be shown again.
        QuMotivo->setValue(QStringLiteral("MR_REGISTRO"), NovaChaveMotivo(transaction));
    } else {
        QuMotivo->setValue(QStringLiteral("US_ALTERACAO"), usuario);
    }
    chaveGravada_ = QuMotivo->value(QStringLiteral("MR_REGISTRO"));
}

// The key noted by antesDoPost() serves both inserts and changes, so the flag is ignored.
QVariant TFrmCadMotivo::chaveAposGravar(bool)
{
    return chaveGravada_;
}

void TFrmCadMotivo::mostrarFalhaGravar(bool, const QString& erro)
{
    MessageService::error(legenda(), QStringLiteral("Ocorreu o seguinte erro:\n\r") + erro);
}

void TFrmCadMotivo::mostrarFalhaExcluir(const QString& erro)
{
    MessageService::error(legenda(), QStringLiteral("Ocorreu o seguinte erro\n\r") + erro);
}

}  // namespace kv::purchasing
