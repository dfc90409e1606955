debut { comment $ } fin
