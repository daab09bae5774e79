#pragma once
// A family whose editor is not described yet: an empty screen and a sheet of N rows.
#include "manual/Linha.h"

namespace vortiga::manual {

class FamiliaPendente : public Familia {
public:
    FamiliaPendente(QChar letra, int n) : n_(n) { d_.letra = letra; }
    const Descritor& descritor() const override { return d_; }
    int itens() const override { return n_; }
    EstadoLinha nova(const QSqlDatabase&, const CabecalhoLinha& cab) const override
    {
        EstadoLinha e;
        e.cab = cab;
        // The rows must exist before formata(), which resets the rows it finds and adds none.
        e.planilha = PlanilhaManual(n_);
        e.planilha.formata(true);
        return e;
    }
    EstadoLinha carrega(const QSqlDatabase& db, const CabecalhoLinha& cab) const override { return nova(db, cab); }
    void reage(const QSqlDatabase&, EstadoLinha&, const QString&) const override {}
    void alteraPlan(EstadoLinha&) const override {}
    void pesquisaUPK(const QSqlDatabase&, EstadoLinha&) const override {}
    void grava(const QSqlDatabase&, const propostas::Autor&, const EstadoLinha&) const override {}

private:
    Descritor d_;
    int n_;
};

} // namespace vortiga::manual
