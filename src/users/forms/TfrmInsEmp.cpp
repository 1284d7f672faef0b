/*
 * Looks up a company by code and adds it to the user's company list. EdCodigoExit does the lookup
 * and leaves the accepted code in cecodemp_, which BtnGravarClick then posts as a row of list_.
 * The search and the "add all" button feed their codes through the same leave step, so the
 * duplicate check applies to them too.
 */
#include "users/forms/TfrmInsEmp.h"

#include "db/DataSet.h"
#include "db/UiErrors.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/UserScopes.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace kv::users {

TfrmInsEmp::TfrmInsEmp(UserScopes& scopes, QWidget* parent)
    : ScopePicker(scopes, scopes.empresas(), QStringLiteral("Selecione a Empresa"), QStringLiteral("Empresa"),
                  QStringLiteral("&Adicionar Todas"), parent)
{
    EdCodigo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), EdCodigo));
}

void TfrmInsEmp::EdCodigoExit()
{
    db::runFromUi([this] {
        // Cleared before anything can fail: an unknown, repeated or blank code leaves it empty,
        // which BtnGravarClick takes as nothing to add.
        cecodemp_.clear();
        if (codigo().isEmpty()) {
            limpar();
            return;
        }
        // Padded to the four-digit form before the lookup, so "7" is searched, compared and stored
        // as "0007".
        EdCodigo->setText(codigo().rightJustified(4, QLatin1Char('0')));
        db::DataSet empresa;
        empresa.sql() = QStringList{QStringLiteral("select * from EMPRESAS"),
                                    QStringLiteral("where CECODEMP = :CECODEMP")};
        empresa.setParam(QStringLiteral("CECODEMP"), codigo());
        empresa.open();
        if (empresa.isEmpty()) {
            notFound();
            return;
        }
        // The pending row goes before the duplicate check and is started again below for both
        // outcomes.
        UserScopes::dropPending(list_);
        if (scopes_.hasEmpresa(codigo())) {
            erro(QString::fromUtf8("Empresa já cadastrada."));
            limpar();
        } else {
            cecodemp_ = codigo();
            loadedCode_ = cecodemp_;
            EdNome->setText(empresa.value(QStringLiteral("EM_FANTASIA")).toString());
        }
        scopes_.startPending(list_);
    });
}

void TfrmInsEmp::SbPesquisaClick()
{
    try {
        QString codigoEmpresa, registro;
        ui::PesquisaEmpresa(QString(), codigoEmpresa, registro);
        if (codigoEmpresa.isEmpty())
            return;
        EdCodigo->setText(codigoEmpresa);
        // Setting the text does not make the field lose focus, so the leave step is called
        // directly.
        EdCodigoExit();
    } catch (...) {
        // A failing company search leaves the picker as it was.
    }
}

void TfrmInsEmp::BtnGravarClick()
{
    db::runFromUi([this] {
        // Covers a code that was typed or changed without its leave step having loaded it.
        if (!codigo().isEmpty() && !loadedForCode())
            EdCodigoExit();
        if (cecodemp_.isEmpty()) {
            // The prompt is for an empty field; a code still standing there only gets the focus
            // back.
            if (codigo().isEmpty())
                erro(QStringLiteral("Favor Selecionar Empresa."));
            EdCodigo->setFocus();
            return;
        }
        scopes_.startPending(list_);
        list_.setValue(QStringLiteral("CECODEMP"), cecodemp_);
        list_.post();
        list_.last();
        scopes_.startPending(list_);
        // Without this a second press would post the same company again.
        cecodemp_.clear();
        limpar();
    });
}

void TfrmInsEmp::BtnAdicionarTodosClick()
{
    db::runFromUi([this] {
        db::DataSet todas;
        todas.sql() = QStringList{QStringLiteral("select * from EMPRESAS")};
        todas.open();
        db::DataSet stored;
        stored.sql() = QStringList{QStringLiteral("select * from USUARIOS_EMP"),
                                   QStringLiteral("where us_registro = :us_registro"),
                                   QStringLiteral("and cecodemp = :cecodemp")};
        for (todas.first(); !todas.eof(); todas.next()) {
            EdCodigo->setText(todas.value(QStringLiteral("CECODEMP")).toString());
            EdCodigoExit();
            // Closed and reopened for each company so that the query runs with the new key. A
            // company already stored for the user is skipped even when the leave step accepted it.
            stored.close();
            stored.setParam(QStringLiteral("us_registro"), scopes_.usuario());
            stored.setParam(QStringLiteral("cecodemp"), todas.value(QStringLiteral("CECODEMP")).toString());
            stored.open();
            // Only a company the leave step accepted is added.
            if (stored.isEmpty() && !cecodemp_.isEmpty())
                BtnGravarClick();
        }
    });
    BtnCancelarClick();
}

}  // namespace kv::users
