#pragma once
// A data sheet's save as a sheet makes it: the line read first (the values as loaded, with the rows
// the load read), then the values typed saved with that reading.
#include "support/Dados.h"

#include "datasheets/Folha.h"
#include "datasheets/Horizontal.h"
#include "datasheets/Polpa.h"
#include "datasheets/Submersa.h"
#include "datasheets/Submersivel.h"
#include "datasheets/Vertical.h"

#include <QSqlDatabase>

namespace vortiga::teste {

namespace detalhe {

// The line's load, or values that name no line when the load refuses it (the save's own checks,
// the rights and the line's kind then refuse before its reading is compared).
template <class V, class F>
V lidos(F carrega)
{
    try {
        return carrega();
    } catch (const db::DbError&) {
        return V{};
    }
}

} // namespace detalhe

// Each reads the line of `v`'s key as the administrator (a sheet's load) and saves `v` as `a` with it.
inline folhas::LeituraDaLinha gravaLendo(const QSqlDatabase& d, const folhas::Autor& a, const folhas::horizontal::Valores& v)
{
    using namespace vortiga::folhas;
    const ChaveLinha k{v.numero.trimmed(), v.versao.trimmed(), numeroDoItem(v.linha).value_or(0), letra(Familia::Horizontal)};
    const auto c = detalhe::lidos<horizontal::Valores>([&] { return horizontal::carrega(d, kAdministrador, k); });
    return horizontal::grava(d, a, v, c);
}

inline folhas::LeituraDaLinha gravaLendo(const QSqlDatabase& d, const folhas::Autor& a, const folhas::vertical::Valores& v)
{
    using namespace vortiga::folhas;
    const int linha = numeroDoItem(v.linha).value_or(0);
    const auto c = detalhe::lidos<vertical::Valores>(
        [&] { return vertical::carrega(d, kAdministrador, v.numero.trimmed(), v.versao.trimmed(), linha); });
    return vertical::grava(d, a, v, c);
}

inline folhas::LeituraDaLinha gravaLendo(const QSqlDatabase& d, const folhas::Autor& a, const folhas::polpa::Valores& v)
{
    using namespace vortiga::folhas;
    const auto c = detalhe::lidos<polpa::Valores>([&] { return polpa::carregaLinha(d, kAdministrador, v, v.linha); });
    return polpa::grava(d, a, v, c);
}

inline folhas::LeituraDaLinha gravaLendo(const QSqlDatabase& d, const folhas::Autor& a, const folhas::submersa::Valores& v)
{
    using namespace vortiga::folhas;
    const ChaveLinha k{v.numero.trimmed(), v.versao.trimmed(), v.item, letra(Familia::Submersa)};
    const auto c = detalhe::lidos<submersa::Valores>([&] { return submersa::carrega(d, kAdministrador, k).valores; });
    return submersa::grava(d, a, v, c);
}

inline folhas::LeituraDaLinha gravaLendo(const QSqlDatabase& d, const folhas::Autor& a, const folhas::submersivel::Folha& f)
{
    using namespace vortiga::folhas;
    const ChaveLinha k{f.p1.numero.trimmed(), f.p1.versao.trimmed(), submersivel::linhaDoItem(f).value_or(0),
                       letra(Familia::Submersivel)};
    const auto c = detalhe::lidos<submersivel::Folha>([&] { return submersivel::carrega(d, kAdministrador, k, f.p1.item); });
    return submersivel::grava(d, a, f, c);
}

} // namespace vortiga::teste
