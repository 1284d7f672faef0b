/*
 * Sets up a registry form over one dataset with two bound fields and leaves the saving flow to the
 * base class. The hooks here supply what that flow needs: validar keeps the code being saved,
 * chaveAposGravar hands it back, and pesquisar turns the user's choice into a key. The value -1
 * stands for no record throughout.
 */
#include "registries/forms/TFrmCadCodMun.h"

#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "registries/RegistryQueries.h"
#include "ui/forms/TfgpPesqQ.h"
#include "ui/forms/UpperCaseEdit.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QTabWidget>

namespace kv::registries {

TFrmCadCodMun::TFrmCadCodMun(QWidget* parent) : TKvRegistryForm(QStringLiteral("FrmCadCodMun"), parent)
{
    setWindowTitle(QString::fromUtf8("Códigos de Municipio"));
    PaCoPadrao->setTabText(0, QString::fromUtf8("Código de municipio"));
    auto* layout = new QFormLayout(TaShPadrao);
    DBEdCodigo = new QLineEdit(TaShPadrao);
    DBEdCodigo->setObjectName(QStringLiteral("DBEdCodigo"));
    DBEdCodigo->setMaxLength(7);
    // The range 0 to 9999999 matches the seven characters allowed and keeps the empty key -1 from
    // being typed.
    DBEdCodigo->setValidator(new QIntValidator(0, 9999999, DBEdCodigo));
    DBEdDescricao = new QLineEdit(TaShPadrao);
    DBEdDescricao->setObjectName(QStringLiteral("DBEdDescricao"));
    DBEdDescricao->setMaxLength(40);
    ui::setUpperCase(DBEdDescricao);
    layout->addRow(QString::fromUtf8("Código"), DBEdCodigo);
    layout->addRow(QString::fromUtf8("Descrição"), DBEdDescricao);

    QuCodMun = criarQuCodMun(this);
    new db::FieldBinder(QuCodMun, QStringLiteral("MU_CODIGOMUNICIPIO"), DBEdCodigo);
    new db::FieldBinder(QuCodMun, QStringLiteral("MU_DESCRICAO"), DBEdDescricao);

    setLegendaFixa(QStringLiteral("Vimbra"));
    setExcluirPadrao(MessageButton::Yes);
    setChaveVazia(-1);
    // Adding and deleting codes belongs to the main module. Editing a code is
    // a change like any other and needs the Editar right.
    ui::RegistryStateRules::Policy p;
    // In another module both gates are Never, so no right can open them; in this one they still
    // depend on the user's rights.
    const bool moduloCadastro = nomeModulo() == kModuloCadastro;
    p.incluir = moduloCadastro ? ui::RegistryStateRules::Gate::Right : ui::RegistryStateRules::Gate::Never;
    p.excluir = p.incluir;
    p.editar = ui::RegistryStateRules::Gate::Right;
    p.localizar = ui::RegistryStateRules::Gate::Always;
    setPolitica(p);
    setChave(Chave::Inteira, DBEdCodigo, QStringLiteral("MU_CODIGOMUNICIPIO"));
    setPrimeiroCampo(DBEdDescricao);
    setDataSet(QuCodMun);
    abrirVazio();
}

bool TFrmCadCodMun::validar()
{
    // Refuses nothing; it only keeps the code for chaveAposGravar. The code itself is editable, so
    // changing 100 to 200 must lead the form to 200.
    codigoGravado_ = QuCodMun->value(QStringLiteral("MU_CODIGOMUNICIPIO"));
    return true;
}

QVariant TFrmCadCodMun::chaveAposGravar(bool)
{
    // The flag for a new record is ignored: the key is typed in both cases, so the stored code
    // serves for either.
    return codigoGravado_.isNull() ? QVariant(-1) : codigoGravado_;
}

QVariant TFrmCadCodMun::pesquisar()
{
    db::DataSet lista;
    QString chave, empresa;
    ui::TfgpPesqQ::PesquisarSQL(&lista, QString(), QStringLiteral("CODMUN"),
                                QStringLiteral("MU_CODIGOMUNICIPIO"), QString::fromUtf8("Código Municipio"),
                                pesquisaCodMunSql(), QString(), chave, empresa, 30,
                                QStringLiteral("CECODEMP"));
    // Blank or non-numeric text fails the conversion and gives -1, as when nothing is chosen; "
    // 1234 " is trimmed and gives 1234.
    bool ok = false;
    const int codigo = chave.trimmed().toInt(&ok);
    return ok ? QVariant(codigo) : QVariant(-1);
}

}  // namespace kv::registries
