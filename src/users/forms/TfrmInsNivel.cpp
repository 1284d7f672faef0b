/*
 * Picks a sales-order level, with a yes/no approval flag, and adds it to the user's levels. A
 * level is known by two numbers: NV_NIVEL, which is typed, and the key NV_REGISTRO, which the code
 * carries in nvRegistro_ with 0 for no choice. Typing and searching both end in carregar, which
 * fills the fields, and then aceitar, which rejects duplicates. BtnGravarClick posts the row and
 * commits it in the same press.
 */
#include "users/forms/TfrmInsNivel.h"

#include "db/DataSet.h"
#include "db/UiErrors.h"
#include "db/UnitOfWork.h"
#include "platform/MessageService.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/Captions.h"
#include "users/UserScopes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kv::users {

TfrmInsNivel::TfrmInsNivel(UserScopes& scopes, QWidget* parent)
    : ScopePicker(scopes, scopes.niveis(), QString::fromUtf8("Selecione o Nível"), QString::fromUtf8("Nível"),
                  QStringLiteral("&Adicionar Todos"), parent)
{
    // At most five digits, so the later toInt() cannot overflow; an empty field stays acceptable
    // and can be left.
    EdCodigo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), EdCodigo));
    auto* grupo = new QGroupBox(QStringLiteral("Aprovar?"), this);
    grupo->setObjectName(QStringLiteral("RgAprovar"));
    RbSim = new QRadioButton(QStringLiteral("Sim"), grupo);
    RbSim->setObjectName(QStringLiteral("RbSim"));
    RbNao = new QRadioButton(QString::fromUtf8("Não"), grupo);
    RbNao->setObjectName(QStringLiteral("RbNao"));
    // The right to approve has to be chosen: unless "Sim" is checked, aprovar() gives "N".
    RbNao->setChecked(true);
    auto* itens = new QHBoxLayout(grupo);
    itens->addWidget(RbSim);
    itens->addWidget(RbNao);
    itens->addStretch();
    extraArea()->addWidget(grupo);
}

QString TfrmInsNivel::aprovar() const
{
    return RbSim->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
}

// Fills the three fields together from the row with this key. When there is no such row they keep
// their old values, so a caller that must forget the previous level resets nvRegistro_ itself.
bool TfrmInsNivel::carregar(int nvRegistro)
{
    db::DataSet nivel;
    nivel.sql() = QStringList{QStringLiteral("select * from pedidovendas_nivel N"),
                              QStringLiteral("where N.NV_REGISTRO = :nv_registro")};
    nivel.setParam(QStringLiteral("nv_registro"), nvRegistro);
    nivel.open();
    if (nivel.isEmpty())
        return false;
    nvRegistro_ = nvRegistro;
    nvNivel_ = nivel.value(QStringLiteral("NV_NIVEL"));
    descricao_ = nivel.value(QStringLiteral("NV_DESCRICAO")).toString();
    return true;
}

// Must follow a successful carregar, whose fields it reads. Duplicates are judged by level number,
// not by key. On a duplicate no new pending row is started here; BtnGravarClick starts one itself
// before it sets values.
void TfrmInsNivel::aceitar()
{
    UserScopes::dropPending(list_);
    if (scopes_.hasNivel(nvNivel_.toInt())) {
        erro(QString::fromUtf8("Nível já cadastrada."));
        limpar();
        nvRegistro_ = 0;
        return;
    }
    EdNome->setText(descricao_);
    loadedCode_ = codigo();
    scopes_.startPending(list_);
}

void TfrmInsNivel::EdCodigoExit()
{
    db::runFromUi([this] {
        if (codigo().isEmpty()) {
            limpar();
            nvRegistro_ = 0;
            return;
        }
        // Translates the typed level number into its key; should several rows share the number,
        // the first one returned is taken.
        db::DataSet nivel;
        nivel.sql() = QStringList{QStringLiteral(
            "select nv_registro,nv_nivel,nv_descricao from pedidovendas_nivel where NV_NIVEL = :nivel")};
        nivel.setParam(QStringLiteral("nivel"), codigo().toInt());
        nivel.open();
        if (nivel.isEmpty() || !carregar(nivel.value(QStringLiteral("NV_REGISTRO")).toInt())) {
            nvRegistro_ = 0;
            notFound();
            return;
        }
        aceitar();
    });
}

void TfrmInsNivel::SbPesquisaClick()
{
    db::runFromUi([this] {
        QString codigoNivel, registro;
        ui::PesquisaNivel(QString(), codigoNivel, registro);
        // A search closed without a choice keeps the level picked before.
        if (registro.isEmpty() || !carregar(registro.toInt()))
            return;
        // Set before aceitar, which records the text in the field as the loaded code.
        EdCodigo->setText(nvNivel_.toString());
        aceitar();
    });
}

void TfrmInsNivel::BtnGravarClick()
{
    db::runFromUi([this] {
        if (!codigo().isEmpty() && !loadedForCode())
            EdCodigoExit();
        if (codigo().isEmpty() && nvRegistro_ == 0) {
            erro(QString::fromUtf8("Favor Selecionar Nível."));
            EdCodigo->setFocus();
            return;
        }
        // Read again by key just before posting, so a level deleted since it was picked is refused
        // and the number and description are current.
        if (!carregar(nvRegistro_)) {
            erro(QStringLiteral("Favor Selecionar Nivel."));
            EdCodigo->setFocus();
            return;
        }
        scopes_.startPending(list_);
        list_.setValue(QStringLiteral("NV_REGISTRO"), nvRegistro_);
        list_.setValue(QStringLiteral("US_APROVAR"), aprovar());
        list_.setValue(QStringLiteral("NV_NIVEL"), nvNivel_);
        list_.setValue(QStringLiteral("NV_DESCRICAO"), descricao_);
        list_.post();
        // Opened after the post, so that the new row is in the list when the levels are saved. If
        // saving or committing throws, the lines below are not reached and the chosen key is kept.
        db::UnitOfWork work;
        scopes_.gravarNiveis(work);
        work.commit();
        scopes_.startPending(list_);
        // A key left here would let a press with an empty code pass the check above and post the
        // same level again.
        nvRegistro_ = 0;
        limpar();
    });
}

void TfrmInsNivel::BtnAdicionarTodosClick()
{
    db::runFromUi([this] {
        db::DataSet todos;
        todos.sql() = QStringList{QStringLiteral("select * from pedidovendas_nivel")};
        todos.open();
        int added = 0;
        for (todos.first(); !todos.eof(); todos.next()) {
            // The approval choice showing now applies to each level added. Only accepted levels
            // count: with 10 rows and 3 accepted, added is 3; an empty table or no accepted level
            // gives 0 and the other message.
            if (scopes_.addNivel(todos.value(QStringLiteral("NV_REGISTRO")).toInt(),
                                 todos.value(QStringLiteral("NV_NIVEL")),
                                 todos.value(QStringLiteral("NV_DESCRICAO")).toString(), aprovar()))
                ++added;
        }
        MessageRequest request;
        request.kind = MessageKind::Information;
        request.caption = userManagerCaption();
        request.text = added == 0 ? QString::fromUtf8("Nenhum nível foi adicionado!")
                                  : QString::fromUtf8("Níveis adicionados com sucesso!");
        MessageService::show(request);
    });
    BtnCancelarClick();
}

}  // namespace kv::users
