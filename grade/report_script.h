// The script of rapport.html: sorting the table of submissions.
//
// The sort is named in the page's fragment, "#tri=note" or "#tri=-note"
// (descending), with a column's key (data-cle: copie, resultat, ligne,
// message, reussis, total, note; accents and case do not matter), so that a
// link can open the table already sorted. A click on a header writes the
// fragment, a second click on the same header reverses the order; any other
// fragment (a submission's anchor) leaves the table as it is, and an empty
// one brings back the page's own order.
//
// Numbers are read as the page writes them, with a decimal comma; an empty
// cell goes last whatever the direction. Text compares as French does
// (Intl.Collator 'fr', digits as numbers: copie2 before copie10). Equal
// cells keep the page's order, by name. Rows are moved, not rebuilt:
// O(n log n) for any class.
#pragma once

namespace grade::html {

inline constexpr const char* kReportScript = R"js(
(function () {
  'use strict';
  var table = document.getElementById('tableau');
  if (!table) return;
  var body = table.tBodies[0];
  var heads = Array.prototype.slice.call(table.tHead.rows[0].cells);
  var pageOrder = Array.prototype.slice.call(body.rows);
  var collator = new Intl.Collator('fr', { numeric: true });
  var current = null;  // { column, descending } or null: the page's order

  function plain(word) {
    return word.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
  }

  function columnOf(key) {
    for (var i = 0; i < heads.length; i++)
      if (plain(heads[i].dataset.cle) === plain(key)) return i;
    return -1;
  }

  function valueOf(row, column, numeric) {
    var shown = row.cells[column].textContent.trim();
    if (shown === '') return null;
    if (!numeric) return shown;
    var n = Number(shown.replace(/\s/g, '').replace(',', '.'));
    return isNaN(n) ? null : n;
  }

  function compare(a, b, numeric, descending) {
    if (a.value === null || b.value === null) {
      if (a.value !== b.value) return a.value === null ? 1 : -1;
    } else {
      var c = numeric ? a.value - b.value : collator.compare(a.value, b.value);
      if (c !== 0) return descending ? -c : c;
    }
    return a.place - b.place;
  }

  function show(rows) {
    var moved = document.createDocumentFragment();
    rows.forEach(function (row) { moved.appendChild(row); });
    body.appendChild(moved);
  }

  function markHeads() {
    heads.forEach(function (head, i) {
      var sorted = current !== null && current.column === i;
      head.setAttribute('aria-sort', !sorted ? 'none' : current.descending ? 'descending' : 'ascending');
    });
  }

  function sortBy(column, descending) {
    var numeric = heads[column].dataset.type === 'nombre';
    var keyed = pageOrder.map(function (row, place) {
      return { row: row, place: place, value: valueOf(row, column, numeric) };
    });
    keyed.sort(function (a, b) { return compare(a, b, numeric, descending); });
    show(keyed.map(function (k) { return k.row; }));
    current = { column: column, descending: descending };
    markHeads();
  }

  function fragment() {
    try { return decodeURIComponent(location.hash.replace(/^#/, '')); } catch (e) { return ''; }
  }

  function applyFragment() {
    var wanted = /^tri=(-?)(.+)$/.exec(fragment());
    if (wanted) {
      var column = columnOf(wanted[2]);
      if (column >= 0) sortBy(column, wanted[1] === '-');
    } else if (fragment() === '') {
      show(pageOrder);
      current = null;
      markHeads();
    }
  }

  heads.forEach(function (head, i) {
    head.querySelector('button').addEventListener('click', function () {
      var descending = current !== null && current.column === i && !current.descending;
      location.hash = 'tri=' + (descending ? '-' : '') + head.dataset.cle;
    });
  });
  window.addEventListener('hashchange', applyFragment);
  applyFragment();
})();
)js";

}  // namespace grade::html
