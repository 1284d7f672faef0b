/*
 * Builds a small form in which a toolbar, a grid, two code searches and a save button work around
 * one query on VENDEDORES. The constructor creates the controls, opens the query, attaches the
 * toolbar and grid to it and then registers the searches. BtnGravarClick copies the description
 * and the company code into that same query and posts it.
 */
#include "DemoForm.h"

#include "db/UiErrors.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TKvPanelFerramentas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::ui {

DemoForm::DemoForm(int codUsu, QWidget* parent)
    : TKvForm(parent),
      QuVendedores("select VE_REGISTRO, VE_DESCRICAO, CECODEMP from VENDEDORES order by VE_REGISTRO")
{
    setObjectName("DemoForm");
    QuVendedores.setInsertSql("insert into VENDEDORES (VE_REGISTRO, VE_DESCRICAO, CECODEMP)"
                              " values (:VE_REGISTRO, :VE_DESCRICAO, :CECODEMP)");
    auto* layout = new QVBoxLayout(this);
    // Names a widget and adds it to the layout, which is already installed on the form, so the
    // form becomes its parent and owner.
    auto named = [&](auto* widget, const char* name) {
        widget->setObjectName(name);
        layout->addWidget(widget);
        return widget;
    };
    PnFerramentas = named(new TKvPanelFerramentas, "PnFerramentas");
    GrVendedores = named(new TKvDBGrid, "GrVendedores");
    EdEmpresa = named(new QLineEdit, "EdEmpresa");
    LbEmpresa = named(new QLabel, "LbEmpresa");
    EdVendedor = named(new QLineEdit, "EdVendedor");
    LbVendedor = named(new QLabel, "LbVendedor");
    EdDescricao = named(new QLineEdit, "EdDescricao");
    BtnGravar = named(new QPushButton("&Gravar"), "BtnGravar");

    QuVendedores.open();
    PnFerramentas->setDataSource(&QuVendedores);
    PnFerramentas->setDelimitacao(TPermissao(peIncluir | peEditar | peExcluir | peLocalizar));
    GrVendedores->setDataSet(&QuVendedores, {"VE_REGISTRO", "VE_DESCRICAO", "CECODEMP"});
    GrVendedores->setCodGrid(999);
    GrVendedores->setCodUsu(codUsu);

    // The order of these calls matters: the company search comes first and is the one
    // BtnGravarClick reads as pesquisa(0).
    addPesquisa(tpEmpresa, EdEmpresa, nullptr, LbEmpresa);
    addPesquisa(tpVendedores, EdVendedor, nullptr, LbVendedor);
    setEnterAvanca(true);
    connect(BtnGravar, &QPushButton::clicked, this, &DemoForm::BtnGravarClick);
}

void DemoForm::BtnGravarClick()
{
    // The values and the post run in one call, so an exception from setValue skips the post.
    db::runFromUi([this] {
        QuVendedores.setValue("VE_DESCRICAO", EdDescricao->text());
        QuVendedores.setValue("CECODEMP", pesquisa(0).RetChaveLoc());
        QuVendedores.post();
    });
}

}  // namespace kv::ui
